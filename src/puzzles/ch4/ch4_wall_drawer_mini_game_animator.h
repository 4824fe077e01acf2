#pragma once
// Chapter 4, the wall drawer: two levers, each with a selector dial. Pulling a lever up sends its
// marker to the place of the dial's position and then moves two block groups one step each, in the
// directions that position gives that lever; pushing it back sends the marker home and moves both
// groups the opposite ways. The drawer opens when both levers are up and the moves they last gave
// form one of the fixed solutions. The levers and dials receive their own drags; the minigame only
// listens to the levers' immediate triggers.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/event.h"
#include "engine/math/animation_curve.h"
#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class CH4_WallDrawerMiniGameAnimator : public Base_MG_ActionAnimator {
public:
    // The trigger names of the block groups are these names.
    enum class CH4_WallDrawerMiniGameAnimatorMoves { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };
    using Moves = CH4_WallDrawerMiniGameAnimatorMoves;

    struct LeverInfo {
        engine::Ref<ActionAnimatorTriggerMovableAngular> angularLever;
        engine::Ref<ActionAnimatorTriggerMovableAngular> angularSelector;
        bool isInDefaultState = true;  // the lever counts as down
        engine::Ref<engine::Collider> actionObject;  // the lever's collider
        engine::Ref<engine::Collider> selector;      // the dial's collider
        std::shared_ptr<PhaseInfo> defaultState;     // lever phases that count as down
        std::shared_ptr<PhaseInfo> upState;          // lever phases that count as up
        engine::Ref<engine::Transform> mainSelector;          // the marker
        engine::Ref<engine::Transform> defaultStateSelector;  // its home
        Moves currentAnimationMoveB_Blocks = Moves::UP;       // the moves this lever gave last
        Moves currentAnimationMoveA_Blocks = Moves::UP;
        // Run time: a pull found the dial in no listed position and was reported; cleared once the
        // lever is seen out of its up range.
        bool pullWithoutTarget = false;
    };
    struct SelectorPhaseMoves {
        Moves animatorBlockAMove = Moves::UP;
        Moves animatorBlockBMove = Moves::UP;
    };
    struct SelectorPhaseInfo {
        std::shared_ptr<PhaseInfo> phaseInfo;  // dial phases of this position
        engine::Ref<engine::Transform> moveToSelectorA;
        engine::Ref<engine::Transform> moveToSelectorB;
        SelectorPhaseMoves leverA;
        SelectorPhaseMoves leverB;
    };

    // Scene data.
    engine::Ref<engine::Animator> animatorBlocksA, animatorBlocksB;
    LeverInfo leverA, leverB;
    std::vector<SelectorPhaseInfo> selectorPhases;
    float DefaultMovementDurationSelector = 2.0f;
    float DefaultMovementDurationSelectorFinish = 4.0f;
    engine::AnimationCurve phaseCurve = engine::AnimationCurve::LinearZeroToOne();

    // The lever whose event is handled, or null before the first.
    const LeverInfo* currentLever() const { return _currentLever; }
    // A marker movement runs (or the drawer is open): lever events are ignored.
    bool leverInAction() const { return _leverInAction; }
    bool controllerAInPlace() const { return _controllerAInPlace; }
    bool controllerBInPlace() const { return _controllerBInPlace; }

    void REFLNODE_enableColliderLeverA(bool enabled);
    void REFLNODE_enableColliderLeverB(bool enabled);
    void REFLNODE_setControllerAInPlace(bool flag);
    void REFLNODE_setControllerBInPlace(bool flag);

    static Moves getOppositeDirection(Moves direction);
    static const char* MoveName(Moves move);

protected:
    void Awake() override;
    void OnDestroy() override;
    bool IsMGFinished() override;

private:
    void AngularLever_ImmediateTriggerEventA(ActionAnimatorTriggerBase* animator);
    void AngularLever_ImmediateTriggerEventB(ActionAnimatorTriggerBase* animator);
    void checkLeverState();
    void cancelLever(bool isInDefaultState);
    engine::Transform* getTransformToMoveBySelector(const ActionAnimatorTriggerMovableAngular* angularSelector);
    static void setAnimatorTrigger(engine::Animator* animator, Moves move);
    static void moveLeverToDefault(ActionAnimatorTriggerMovableAngular* angularA, bool isSelector);
    engine::Routine moveSelectorToObject(engine::Ref<engine::Transform> selector, engine::Ref<engine::Transform> moveTo);
    engine::Routine moveToObjectFinish(engine::Ref<engine::Transform> selector, engine::Ref<engine::Transform> moveTo);
    // One frame of a marker's travel; false once the travel is over.
    bool StepMarker(engine::Transform* selector, const engine::Transform* moveTo, engine::Vector3 start, float duration,
                    float& elapsed) const;
    // The lever's collider, and its dial's when switching off or while the lever is down.
    static void SetLeverColliders(LeverInfo& lever, bool enabled);
    // The colliders of the levers whose handle is in place.
    void SetPlacedLeversColliders(bool enabled);

    LeverInfo* _currentLever = nullptr;
    bool _leverInAction = false;
    bool _controllerAInPlace = false;
    bool _controllerBInPlace = false;
    engine::SubscriptionSet _leverTriggers;
};

}  // namespace game
