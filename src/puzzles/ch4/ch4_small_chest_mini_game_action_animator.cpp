/*
 * Listens to the immediate trigger of every lock that is set and reruns the end check on each one
 * while the minigame is entered. Locks and ranges are not paired by index: each lock is tried
 * against the whole list.
 */
#include "puzzles/ch4/ch4_small_chest_mini_game_action_animator.h"

#include <algorithm>

#include "puzzles/contract/minigame_pieces.h"

namespace game {

void CH4_SmallChestMiniGameActionAnimator::Awake() {
    ListeningMinigame::Awake();
    for (const engine::Ref<ActionAnimatorTriggerMovableAngular>& lock : AllLocks) {
        if (!lock) continue;
        _lockTriggers.Add(lock->ImmediateTriggerEvent.Subscribe(
            [this](ActionAnimatorTriggerBase* animator) { CH4_SmallChestMiniGameActionAnimator_ImmediateTriggerEvent(animator); }));
    }
}

void CH4_SmallChestMiniGameActionAnimator::OnDestroy() {
    _lockTriggers.Clear();  // the locks may still move before this component is freed
    ListeningMinigame::OnDestroy();
}

void CH4_SmallChestMiniGameActionAnimator::CH4_SmallChestMiniGameActionAnimator_ImmediateTriggerEvent(ActionAnimatorTriggerBase*) {
    if (CurrentlyInMinigame) CheckEndMG();
}

// Two locks standing in the same range both pass. An unset lock fails the test, an empty range
// list fails any lock, and an empty lock list counts as solved.
bool CH4_SmallChestMiniGameActionAnimator::IsMGFinished() {
    return std::all_of(AllLocks.begin(), AllLocks.end(), [this](const engine::Ref<ActionAnimatorTriggerMovableAngular>& lock) {
        if (!lock) return false;
        const float phase = lock->CurrentPhase();
        return std::any_of(CorrectLockSolution.begin(), CorrectLockSolution.end(),
                           [phase](const std::shared_ptr<PhaseInfo>& range) { return PhaseInfo::IsInPhaseRange(range.get(), phase); });
    });
}

void CH4_SmallChestMiniGameActionAnimator::EnablePieceColliders(bool enabled) { EnableColliders(AllColliders, enabled); }

}  // namespace game
