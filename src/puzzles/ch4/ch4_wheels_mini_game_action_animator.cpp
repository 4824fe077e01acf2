/*
 * Turns the movement of four wheels into phase shifts of five emblems and checks the result when a
 * wheel stops. Each movement step reaches that wheel's handler, which picks the shaft, the two
 * emblems and their shares, and MoveErbs applies them. The puzzle's state lives in the emblems'
 * phases, which IsMGFinished compares with the correct ranges. The subscriptions made in Awake are
 * held in _wheelEvents until OnDestroy.
 */
#include "puzzles/ch4/ch4_wheels_mini_game_action_animator.h"

#include "puzzles/contract/minigame_pieces.h"

namespace game {

void CH4_WheelsMiniGameActionAnimator::Awake() {
    ListeningMinigame::Awake();
    const std::pair<ActionAnimatorTriggerMovableAngular*, void (CH4_WheelsMiniGameActionAnimator::*)(float)> wheels[] = {
        {Wheel1AngularAnimator.get(), &CH4_WheelsMiniGameActionAnimator::Wheel1AngularAnimator_AnimatorMovementDelta},
        {Wheel2AngularAnimator.get(), &CH4_WheelsMiniGameActionAnimator::Wheel2AngularAnimator_AnimatorMovementDelta},
        {Wheel3AngularAnimator.get(), &CH4_WheelsMiniGameActionAnimator::Wheel3AngularAnimator_AnimatorMovementDelta},
        {Wheel4AngularAnimator.get(), &CH4_WheelsMiniGameActionAnimator::Wheel4AngularAnimator_AnimatorMovementDelta}};
    for (const auto& [wheel, onDelta] : wheels) {
        if (!wheel) continue;
        // onDelta is captured by value because the table is local to Awake and gone when the event
        // fires.
        _wheelEvents.Add(wheel->AnimatorMovementDelta.Subscribe([this, onDelta](float delta) { (this->*onDelta)(delta); }));
    }
    for (const auto& [wheel, onDelta] : wheels) {
        if (!wheel) continue;
        _wheelEvents.Add(wheel->ObjectTroppedMovingEvent.Subscribe([this](ActionAnimatorTriggerBase* animator) { Wheel_StoppedMovingEvent(animator); }));
    }
}

void CH4_WheelsMiniGameActionAnimator::OnDestroy() {
    _wheelEvents.Clear();  // the wheels may still move before this component is freed
    ListeningMinigame::OnDestroy();
}

void CH4_WheelsMiniGameActionAnimator::MoveErbs(float movementDelta, CH4_WheelsErb* shaft, CH4_WheelsErb* first, float firstPerDegree,
                                                CH4_WheelsErb* second, float secondPerDegree) const {
    // A missing shaft or emblem is skipped and the others still move.
    if (shaft) shaft->ShaftUpdate(ErbShaftMovementModificator * movementDelta);
    if (first) first->ErbUpdate(firstPerDegree * movementDelta);
    if (second) second->ErbUpdate(secondPerDegree * movementDelta);
}

void CH4_WheelsMiniGameActionAnimator::Wheel1AngularAnimator_AnimatorMovementDelta(float movementDelta) {
    const float p = ErbPhaseMovementModificator;
    // With the default 0.001, a step of 30 degrees moves Erb1 by -0.03 and ErbMiddle by 0.01.
    MoveErbs(movementDelta, Erb1.get(), Erb1.get(), -p, ErbMiddle.get(), p / 3.0f);
}

void CH4_WheelsMiniGameActionAnimator::Wheel2AngularAnimator_AnimatorMovementDelta(float movementDelta) {
    const float p = ErbPhaseMovementModificator;
    // The two shifts cancel out, so apart from wraps this wheel changes the difference between
    // Erb1 and Erb2 but not their sum; only wheel 1 changes that sum.
    MoveErbs(movementDelta, Erb2.get(), Erb1.get(), p, Erb2.get(), -p);
}

void CH4_WheelsMiniGameActionAnimator::Wheel3AngularAnimator_AnimatorMovementDelta(float movementDelta) {
    const float p = ErbPhaseMovementModificator;
    MoveErbs(movementDelta, Erb3.get(), Erb4.get(), p, Erb3.get(), -p);
}

void CH4_WheelsMiniGameActionAnimator::Wheel4AngularAnimator_AnimatorMovementDelta(float movementDelta) {
    const float p = ErbPhaseMovementModificator;
    // Mirrors wheel 1 for the other pair. Apart from wraps, the four outer phases plus three times
    // ErbMiddle's stay constant under every wheel, so correct ranges that break this relation
    // could not be reached.
    MoveErbs(movementDelta, Erb4.get(), Erb4.get(), -p, ErbMiddle.get(), p / 3.0f);
}

void CH4_WheelsMiniGameActionAnimator::Wheel_StoppedMovingEvent(ActionAnimatorTriggerBase*) {
    // All four wheels are passed, not just the one that stopped, because another may still be
    // turning and shifting emblems.
    CheckEndMGWhenAtRest({Wheel1AngularAnimator.get(), Wheel2AngularAnimator.get(), Wheel3AngularAnimator.get(), Wheel4AngularAnimator.get()});
}

bool CH4_WheelsMiniGameActionAnimator::IsMGFinished() {
    const std::pair<const CH4_WheelsErb*, const PhaseInfo*> erbs[] = {{Erb1.get(), Erb1Correct.get()},
                                                                      {Erb2.get(), Erb2Correct.get()},
                                                                      {Erb3.get(), Erb3Correct.get()},
                                                                      {Erb4.get(), Erb4Correct.get()},
                                                                      {ErbMiddle.get(), ErbMiddleCorrect.get()}};
    // A missing emblem counts as wrong, so the puzzle cannot be solved without all five.
    for (const auto& [erb, correct] : erbs)
        if (!erb || !PhaseInfo::IsInPhaseRange(correct, erb->CurrentPhase())) return false;
    return true;
}

void CH4_WheelsMiniGameActionAnimator::EnablePieceColliders(bool enabled) {
    // Only the wheels are switched; the emblems merely follow their movement.
    for (const ActionObject* wheel : {Wheel1ActionObject.get(), Wheel2ActionObject.get(), Wheel3ActionObject.get(), Wheel4ActionObject.get()})
        EnableActionObjectCollider(wheel, enabled);
}

}  // namespace game
