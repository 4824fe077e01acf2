/*
 * Checks five separately turned rings, each against its own phase range. Awake subscribes one
 * handler to every ring that is set, and each stop leads to an end check that is given all five
 * rings. OnDestroy drops the subscriptions before the base class does its own cleanup.
 */
#include "puzzles/ch4/ch4_rings_mini_game_action_animator.h"

#include "puzzles/contract/minigame_pieces.h"

namespace game {

void CH4_RingsMiniGameActionAnimator::Awake() {
    ListeningMinigame::Awake();
    for (ActionAnimatorTriggerMovableAngular* ring : {Ring1AngularAnimator.get(), Ring2AngularAnimator.get(), Ring3AngularAnimator.get(),
                                                      Ring4AngularAnimator.get(), Ring5AngularAnimator.get()}) {
        if (!ring) continue;
        // The callback captures this, so the subscription is kept in a set that OnDestroy can
        // clear.
        _ringsStopped.Add(ring->ObjectTroppedMovingEvent.Subscribe(
            [this](ActionAnimatorTriggerBase* animator) { RibgAngularAnimatorStoppedMovingEvent(animator); }));
    }
}

void CH4_RingsMiniGameActionAnimator::OnDestroy() {
    _ringsStopped.Clear();  // the rings may stop before this component is freed
    ListeningMinigame::OnDestroy();
}

void CH4_RingsMiniGameActionAnimator::RibgAngularAnimatorStoppedMovingEvent(ActionAnimatorTriggerBase*) {
    CheckEndMGWhenAtRest({Ring1AngularAnimator.get(), Ring2AngularAnimator.get(), Ring3AngularAnimator.get(), Ring4AngularAnimator.get(),
                          Ring5AngularAnimator.get()});
}

bool CH4_RingsMiniGameActionAnimator::IsMGFinished() {
    const std::pair<const ActionAnimatorTriggerMovableAngular*, const PhaseInfo*> rings[] = {
        {Ring1AngularAnimator.get(), Ring1CorrectSolution.get()}, {Ring2AngularAnimator.get(), Ring2CorrectSolution.get()},
        {Ring3AngularAnimator.get(), Ring3CorrectSolution.get()}, {Ring4AngularAnimator.get(), Ring4CorrectSolution.get()},
        {Ring5AngularAnimator.get(), Ring5CorrectSolution.get()}};
    // A ring that is not set fails the test, although Awake merely skips it, so the puzzle can be
    // solved only with all five present.
    for (const auto& [ring, solution] : rings)
        if (!ring || !PhaseInfo::IsInPhaseRange(solution, ring->CurrentPhase())) return false;
    return true;
}

void CH4_RingsMiniGameActionAnimator::EnablePieceColliders(bool enabled) { EnableColliders(AllRingsColliders, enabled); }

}  // namespace game
