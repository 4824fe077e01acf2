/*
 * Turns the movements of six angular selectors into column sums, counter rotations and a solved
 * check. Awake subscribes the same four handlers to each selector that is set: a start of movement
 * forbids stage changes, a snap start switches the selector colliders off, and a snap end undoes
 * both and calls CheckEndMG. IsMGFinished works the sums out afresh from the selectors' phases and
 * hands them to a routine that turns the counters. _stagesLockedByTurn spans a turn from its first
 * movement to its snap end or, where no snap follows, to its rest.
 */
#include "puzzles/ch6/ch6_ratios_mg_action_animator.h"

#include <algorithm>
#include <array>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "foundation/logging.h"
#include "progress/stages/stage_manager.h"
#include "puzzles/contract/rest_without_snap.h"

namespace game {

namespace {

// An empty list gives false, so a position or a lower selector without ranges never matches.
bool AnyRangeHolds(const std::vector<std::shared_ptr<PhaseInfo>>& ranges, float phase) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [phase](const std::shared_ptr<PhaseInfo>& range) { return PhaseInfo::IsInPhaseRange(range.get(), phase); });
}

void EnableCollider(ActionObject* object, bool enabled) {
    if (engine::Collider* collider = object ? object->ActionObjectCollider() : nullptr) collider->SetEnabled(enabled);
}

}  // namespace

void CH6_RatiosMGActionAnimator::Awake() {
    Base_MG_ActionAnimator::Awake();
    // The animators are read here once; one assigned after Awake gets no handlers.
    const std::array<ActionAnimatorTriggerMovableAngular*, 6> selectors = {
        NumberSelectorA.AngularAnimator.get(), NumberSelectorB.AngularAnimator.get(), NumberSelectorC.AngularAnimator.get(),
        LowerSelectorAAnimator.get(),          LowerSelectorBAnimator.get(),          LowerSelectorCAnimator.get()};
    for (ActionAnimatorTriggerMovableAngular* selector : selectors) {
        if (!selector) continue;
        // The handlers capture this, so their subscriptions must not outlive the component;
        // _selectorEvents holds them until OnDestroy.
        _selectorEvents.Add(selector->ObjectStartedMovingEvent.Subscribe(
            [this](ActionAnimatorTriggerBase* a) { AngularAnimator_ObjectStartedMovingEvent(a); }));
        _selectorEvents.Add(selector->AnimatorSnapStart.Subscribe(
            [this](ActionAnimatorTriggerMovableSimpleBase* a, bool byUser) { AngularAnimator_AnimatorSnapStart(a, byUser); }));
        _selectorEvents.Add(selector->AnimatorSnapEnd.Subscribe(
            [this](ActionAnimatorTriggerMovableSimpleBase* a, bool byUser) { AngularAnimator_AnimatorSnapEnd(a, byUser); }));
        _selectorEvents.Add(selector->ObjectTroppedMovingEvent.Subscribe(
            [this](ActionAnimatorTriggerBase* a) { AngularAnimator_ObjectStoppedMovingEvent(a); }));
    }
}

void CH6_RatiosMGActionAnimator::OnDestroy() {
    _selectorEvents.Clear();  // the selectors may move before this component is freed
    Base_MG_ActionAnimator::OnDestroy();
}

void CH6_RatiosMGActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
}

void CH6_RatiosMGActionAnimator::FinishingActionAnimation(ActionObject* from) {
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    SetAnimatedActionObject(nullptr);
    // Released where it stands still and no snap range holds it: its stop has passed already.
    AllowStagesIfRestingWithoutSnap(SelectorAnimatorOf(from));
}

ActionAnimatorTriggerMovableAngular* CH6_RatiosMGActionAnimator::SelectorAnimatorOf(const ActionObject* from) const {
    // Without this check a null from would equal the first unset selector handle below and return
    // the animator stored beside it.
    if (!from) return nullptr;
    if (from == NumberSelectorA.NumberSelectorAO.get()) return NumberSelectorA.AngularAnimator.get();
    if (from == NumberSelectorB.NumberSelectorAO.get()) return NumberSelectorB.AngularAnimator.get();
    if (from == NumberSelectorC.NumberSelectorAO.get()) return NumberSelectorC.AngularAnimator.get();
    if (from == LowerSelectorA.get()) return LowerSelectorAAnimator.get();
    if (from == LowerSelectorB.get()) return LowerSelectorBAnimator.get();
    if (from == LowerSelectorC.get()) return LowerSelectorCAnimator.get();
    return nullptr;
}

void CH6_RatiosMGActionAnimator::AngularAnimator_ObjectStartedMovingEvent(ActionAnimatorTriggerBase*) {
    StageManager::Instance()->SetCanTransitionStage(false);
    // One flag serves all six selectors. It tells AllowStagesIfRestingWithoutSnap that there is a
    // lock of this minigame to give back.
    _stagesLockedByTurn = true;
}

// Switches off the colliders of all six selectors, not just of the one that snaps; they come back
// in AngularAnimator_AnimatorSnapEnd.
void CH6_RatiosMGActionAnimator::AngularAnimator_AnimatorSnapStart(ActionAnimatorTriggerMovableSimpleBase*, bool) {
    HideColliders();
}

void CH6_RatiosMGActionAnimator::AngularAnimator_AnimatorSnapEnd(ActionAnimatorTriggerMovableSimpleBase*, bool) {
    StageManager::Instance()->SetCanTransitionStage(true);
    _stagesLockedByTurn = false;
    // The colliders are back on before CheckEndMG runs, so whatever the end of the minigame does
    // to them comes last.
    ShowColliders();
    CheckEndMG();
}

void CH6_RatiosMGActionAnimator::AngularAnimator_ObjectStoppedMovingEvent(ActionAnimatorTriggerBase* animator) {
    // The cast gives null for an animator of another type, and the callee returns on null.
    AllowStagesIfRestingWithoutSnap(dynamic_cast<ActionAnimatorTriggerMovableAngular*>(animator));
}

// Reached both from the stop event and from the release of a drag. Whichever comes first with the
// selector at rest clears the flag, and the other then does nothing. The flag also keeps a mere
// click, which moved nothing, from allowing stage changes that something else forbade.
void CH6_RatiosMGActionAnimator::AllowStagesIfRestingWithoutSnap(const ActionAnimatorTriggerMovableAngular* selector) {
    if (!selector || !_stagesLockedByTurn || !RestsWithoutSnap(*selector)) return;
    StageManager::Instance()->SetCanTransitionStage(true);
    _stagesLockedByTurn = false;
}

void CH6_RatiosMGActionAnimator::SetSelectorColliders(bool enabled) {
    for (ActionObject* lower : {LowerSelectorA.get(), LowerSelectorB.get(), LowerSelectorC.get()}) EnableCollider(lower, enabled);
    for (const NumberSelector* number : {&NumberSelectorA, &NumberSelectorB, &NumberSelectorC})
        EnableCollider(number->NumberSelectorAO.get(), enabled);
}

void CH6_RatiosMGActionAnimator::HideColliders() { SetSelectorColliders(false); }

void CH6_RatiosMGActionAnimator::ShowColliders() { SetSelectorColliders(true); }

// More than a query: each call also restarts the counters through NewCounterValues, solved or not,
// so calling it repeatedly keeps restarting their turn.
bool CH6_RatiosMGActionAnimator::IsMGFinished() {
    // A lower selector without an animator counts as wrong.
    auto lowerCorrect = [](const ActionAnimatorTriggerMovableAngular* animator, const std::vector<std::shared_ptr<PhaseInfo>>& correct) {
        return animator && AnyRangeHolds(correct, animator->CurrentPhase());
    };
    const bool lowersCorrect = lowerCorrect(LowerSelectorAAnimator.get(), SelectorACorrect) &&
                               lowerCorrect(LowerSelectorBAnimator.get(), SelectorBCorrect) &&
                               lowerCorrect(LowerSelectorCAnimator.get(), SelectorCCorrect);
    // Each number selector adds one triple. With the default targets 4, 2 and 8, positions worth
    // (1, 0, 3), (2, 1, 4) and (1, 1, 1) add up to exactly 4, 2 and 8.
    int sums[3] = {0, 0, 0};
    for (const NumberSelector* number : {&NumberSelectorA, &NumberSelectorB, &NumberSelectorC}) {
        const ActionAnimatorTriggerMovableAngular* animator = number->AngularAnimator.get();
        if (!animator) continue;
        const float phase = animator->CurrentPhase();
        for (const NumberSelectorPosition& position : number->SelectorPositions) {
            // A selector standing between its positions, like one without an animator, adds
            // nothing to the sums.
            if (!AnyRangeHolds(position.Position, phase)) continue;
            sums[0] += position.Val1;
            sums[1] += position.Val2;
            sums[2] += position.Val3;
            // The first matching position wins; without the break, overlapping ranges would add
            // two triples for one selector.
            break;
        }
    }
    // Runs before the result is returned, so the counters show wrong sums too.
    NewCounterValues(sums[0], sums[1], sums[2]);
    return lowersCorrect && sums[0] == CorrectSumColumn1 && sums[1] == CorrectSumColumn2 && sums[2] == CorrectSumColumn3;
}

void CH6_RatiosMGActionAnimator::NewCounterValues(int sumCol1, int sumCol2, int sumCol3) {
    // A refresh still under way is stopped first, as two routines would write the same rotations.
    // The new one starts from wherever the counters have got to, so they don't jump back.
    StopAllRoutines();
    StartRoutine(CounterRefresh(sumCol1, sumCol2, sumCol3));
}

engine::Routine CH6_RatiosMGActionAnimator::CounterRefresh(int sumCol1, int sumCol2, int sumCol3) {
    // Read through the handles each frame: a counter may go away during the turn.
    const std::array<Counter, 3> counters = {Counter{&Counter1Object, Counter1RotationAtZero, Counter1RotationAtTen},
                                             Counter{&Counter2Object, Counter2RotationAtZero, Counter2RotationAtTen},
                                             Counter{&Counter3Object, Counter3RotationAtZero, Counter3RotationAtTen}};
    const std::array<int, 3> sums = {sumCol1, sumCol2, sumCol3};
    std::array<engine::Quaternion, 3> start{}, target{};
    // Start and target are fixed before the first wait; later frames only blend between them. A
    // counter that is not set gets the identity as a placeholder.
    for (std::size_t k = 0; k < counters.size(); ++k) {
        const Counter& c = counters[k];
        const engine::Transform* t = c.object->get();
        start[k] = t ? t->localRotation() : engine::Quaternion::Identity();
        // Sums above 10 show as 10, below 0 as 0.
        const float shown = engine::Mathf::Clamp01(static_cast<float>(sums[k]) / 10.0f);
        // A sum of 4 gives 0.4, so a dial going from 0 to 300 degrees is aimed at 120. The blend
        // is made on the Euler angles before the conversion, because a quaternion doesn't keep the
        // direction of a range above 180 degrees.
        target[k] = engine::Quaternion::Euler(engine::Vector3::Lerp(c.atZero, c.atTen, shown));
    }
    // Catches zero and negative durations, which keeps the division below away from zero; the last
    // loop then sets the targets at once.
    if (CounterTurningDuration <= 0.0f) {
        Logging::LogBugReport("CH6_RatiosMGActionAnimator " + gameObject()->name() + ": counter turning time is 0, the counters jump",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
    } else {
        float elapsed = 0.0f;
        while (elapsed < CounterTurningDuration) {
            elapsed += engine::Time::deltaTime();
            // The last step can pass 1: with a duration of 1 second and frames of 0.3 seconds, t
            // runs 0.3, 0.6, 0.9, 1.2.
            const float t = elapsed / CounterTurningDuration;
            for (std::size_t k = 0; k < counters.size(); ++k)
                if (engine::Transform* counter = counters[k].object->get())
                    counter->SetLocalRotation(engine::Quaternion::Lerp(start[k], target[k], t));
            co_await engine::WaitForNextFrame{};
        }
    }
    // Puts the counters exactly on their targets, whatever the last t was. The handles are read
    // again since a counter may have gone during the final wait.
    for (std::size_t k = 0; k < counters.size(); ++k)
        if (engine::Transform* counter = counters[k].object->get()) counter->SetLocalRotation(target[k]);
}

void CH6_RatiosMGActionAnimator::MinigameEnter() {
    Base_MG_ActionAnimator::MinigameEnter();
    ShowColliders();
    // Null entries in the list are skipped, here and in MinigameExit.
    for (const auto& observer : AllObservers)
        if (observer) observer->SetObserverActive(true);
}

// The counterpart of MinigameEnter: what is switched on there must be switched off here.
void CH6_RatiosMGActionAnimator::MinigameExit() {
    Base_MG_ActionAnimator::MinigameExit();
    HideColliders();
    for (const auto& observer : AllObservers)
        if (observer) observer->SetObserverActive(false);
}

}  // namespace game
