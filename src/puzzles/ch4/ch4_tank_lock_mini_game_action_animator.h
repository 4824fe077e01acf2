#pragma once
// Chapter 4, the tank lock: three stacked discs turn between snap positions, and moving locks slide
// along one network of lines shared by several action objects. Which network line passes through a
// disc depends on the disc's position (its variation). A disc turning takes along the lock that sits
// in it at the given place and, once everything rests, puts it back on the line that now passes
// through the disc. Solved when locks stand at every finish place and at no wrong place. All
// geometry is scene data; the code holds no solution.

#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/physics/collider.h"
#include "objects/action_animator_multi_linear_multi_action_object.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class CH4_TankLockMiniGameActionAnimator : public Base_MG_ActionAnimator {
public:
    using PhaseList = std::vector<std::shared_ptr<PhaseInfo>>;

    struct DiscSnapsOverride {
        std::string LineFromMultilinear;
        std::shared_ptr<PhaseInfo> SpecificPhaseOnLine;
        PhaseList SnapsOverride;  // the disc's snaps while a lock stands at that place
    };
    // A position of a disc and what it means for the network.
    struct DiscVariation {
        PhaseList DefinitionOfPosition;         // disc phases in which the variation holds
        std::string NameOfLineFromMultilinear;  // the line through the disc
        std::shared_ptr<PhaseInfo> SpecificPhaseOnLine;  // where on it a lock sits inside the disc
        PhaseList BlockageList;                 // places on it where a lock keeps the disc still
        std::vector<DiscSnapsOverride> SnapOverrides;
    };
    // A lock resting on the line may be dragged only while the disc stands in one of the phases.
    struct MultilinearMovementCondition {
        std::string LineFromMultilinear;
        engine::Ref<ActionAnimatorTriggerMovableAngular> DiscForTest;
        PhaseList TestedPhases;
    };
    struct FinishCondition {
        std::string LineFromMultilinear;
        std::shared_ptr<PhaseInfo> WhereOnLine;
    };

    // Scene data, set before the object wakes.
    engine::Ref<ActionObject> DisctTopActionObject;
    engine::Ref<ActionAnimatorTriggerMovableAngular> DisctTopAnimator;
    engine::Ref<engine::GameObject> DisctTopRoot;  // a carried lock rides under it
    std::vector<DiscVariation> TopDiscVariations;
    PhaseList TopDiscDefaultSnaps;
    engine::Ref<ActionObject> DisctMidActionObject;
    engine::Ref<ActionAnimatorTriggerMovableAngular> DisctMidAnimator;
    engine::Ref<engine::GameObject> DisctMidRoot;
    std::vector<DiscVariation> MidDiscVariations;
    PhaseList MidDiscDefaultSnaps;
    engine::Ref<ActionObject> DisctBotActionObject;
    engine::Ref<ActionAnimatorTriggerMovableAngular> DisctBotAnimator;
    engine::Ref<engine::GameObject> DisctBotRoot;
    std::vector<DiscVariation> BotDiscVariations;
    PhaseList BotDiscDefaultSnaps;
    engine::Ref<ActionAnimatorMultiLinearMultiActionObject> MultiLinearMultiObject;
    std::vector<engine::Ref<ActionObject>> MovingLocksList;
    std::vector<engine::Ref<engine::Collider>> AdditionColliders;  // on only while entered
    engine::Ref<engine::GameObject> MinigameRoot;                  // parent of the locks resting on the network
    std::vector<MultilinearMovementCondition> MultilinearMovementConditions;
    std::vector<FinishCondition> FinishConditons;       // places that must each hold a lock
    std::vector<FinishCondition> FinishConditonsWrong;  // places that must hold none

    // The animator the current drag goes to, or none.
    ActionAnimatorBase* LastAnimator() const { return _lastAnimator.get(); }
    // The lock each disc carries during its turn, or none.
    ActionObject* AOInTopDisc() const { return _aoInTopDisc.get(); }
    ActionObject* AOInMidDisc() const { return _aoInMidDisc.get(); }
    ActionObject* AOInBotDisc() const { return _aoInBotDisc.get(); }

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void EnterCollider(ActionObject* fromActionObject, engine::Collider* other) override;
    void MinigameEnter() override;
    void MinigameExit() override;

    // The network is free and no disc is held or on its way into a snap.
    bool IsEverythingFinishedMoving() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool IsMGFinished() override;

private:
    using Entry = ActionAnimatorMultiLinearMultiActionObject::MutliLinearActionObject;

    void AssignDefaultDiscSnaps();
    void AnythingStoppedMoving(ActionAnimatorTriggerBase* animator);
    void Finisher();
    void FinisherOnDiscsGeneral(engine::Ref<ActionObject>& actionObjectPlaceholder, engine::Ref<ActionAnimatorTriggerMovableAngular>& discAnimator,
                                std::vector<DiscVariation>& discVariations);
    const DiscVariation* FindDiscVariation(const ActionAnimatorTriggerMovableAngular* disc, const std::vector<DiscVariation>& variations) const;
    bool StartedGeneral(engine::Ref<ActionAnimatorTriggerMovableAngular>& discAnimator, engine::Ref<ActionObject>& actionObjectPlaceholder,
                        std::vector<DiscVariation>& discVariations, engine::Ref<engine::GameObject>& discRoot);
    bool MultilinearInCollision_VerMain() const;
    bool StarterMultilinear(ActionObject* from) const;
    std::vector<Entry>* Entries() const;
    void SetPieceColliders(bool enabled);
    void ReportNoVariation(const ActionAnimatorTriggerMovableAngular* disc, const char* when) const;

    engine::Ref<ActionAnimatorBase> _lastAnimator;
    engine::Ref<ActionObject> _aoInTopDisc;
    engine::Ref<ActionObject> _aoInMidDisc;
    engine::Ref<ActionObject> _aoInBotDisc;
    engine::SubscriptionSet _stops;
};

}  // namespace game
