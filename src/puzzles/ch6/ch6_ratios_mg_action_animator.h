#pragma once
// Chapter 6, the ratios: three number selectors, each position of which adds a value to each of three
// columns, and three lower selectors; three dial counters show the column sums. Solved when the sums
// equal their targets and each lower selector stands in one of its correct ranges. The minigame only
// listens to the selectors' animators; every selector snap end turns the counters and checks the end.

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"
#include "objects/observers/base_observer.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class CH6_RatiosMGActionAnimator : public Base_MG_ActionAnimator {
public:
    struct NumberSelectorPosition {
        std::vector<std::shared_ptr<PhaseInfo>> Position;  // the selector phases of this position
        int Val1 = 0, Val2 = 0, Val3 = 0;                  // added to columns 1, 2 and 3
    };
    struct NumberSelector {
        engine::Ref<ActionObject> NumberSelectorAO;
        engine::Ref<ActionAnimatorTriggerMovableAngular> AngularAnimator;
        std::vector<NumberSelectorPosition> SelectorPositions;
    };

    // Scene data.
    NumberSelector NumberSelectorA, NumberSelectorB, NumberSelectorC;
    engine::Ref<ActionObject> LowerSelectorA, LowerSelectorB, LowerSelectorC;
    engine::Ref<ActionAnimatorTriggerMovableAngular> LowerSelectorAAnimator, LowerSelectorBAnimator, LowerSelectorCAnimator;
    std::vector<std::shared_ptr<PhaseInfo>> SelectorACorrect, SelectorBCorrect, SelectorCCorrect;
    std::vector<engine::Ref<BaseObserver>> AllObservers;
    int CorrectSumColumn1 = 4, CorrectSumColumn2 = 2, CorrectSumColumn3 = 8;
    engine::Ref<engine::Transform> Counter1Object;
    engine::Vector3 Counter1RotationAtZero, Counter1RotationAtTen;
    engine::Ref<engine::Transform> Counter2Object;
    engine::Vector3 Counter2RotationAtZero, Counter2RotationAtTen;
    engine::Ref<engine::Transform> Counter3Object;
    engine::Vector3 Counter3RotationAtZero, Counter3RotationAtTen;
    float CounterTurningDuration = 1.0f;

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
    void MinigameEnter() override;
    void MinigameExit() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool IsMGFinished() override;

private:
    struct Counter {
        const engine::Ref<engine::Transform>* object;
        engine::Vector3 atZero, atTen;
    };

    void AngularAnimator_ObjectStartedMovingEvent(ActionAnimatorTriggerBase* animator);
    void AngularAnimator_AnimatorSnapStart(ActionAnimatorTriggerMovableSimpleBase* animator, bool stoppedByUser);
    void AngularAnimator_AnimatorSnapEnd(ActionAnimatorTriggerMovableSimpleBase* animator, bool stoppedByUser);
    // A selector that comes to rest with no snap to end its turn gives stage changes back.
    void AngularAnimator_ObjectStoppedMovingEvent(ActionAnimatorTriggerBase* animator);
    void AllowStagesIfRestingWithoutSnap(const ActionAnimatorTriggerMovableAngular* selector);
    void HideColliders();
    void ShowColliders();
    void SetSelectorColliders(bool enabled);
    void NewCounterValues(int sumCol1, int sumCol2, int sumCol3);
    engine::Routine CounterRefresh(int sumCol1, int sumCol2, int sumCol3);
    ActionAnimatorTriggerMovableAngular* SelectorAnimatorOf(const ActionObject* from) const;

    engine::SubscriptionSet _selectorEvents;
    bool _stagesLockedByTurn = false;  // a selector's turn forbade stage changes and no snap end gave them back
};

}  // namespace game
