/*
 * Brackets one crank run; only the flag is stored, so Lock and Release must be given the same
 * colliders.
 */
#include "puzzles/contract/crank_run.h"

#include "player/input/input_action_manager.h"

namespace game {

void CrankRunLock::SetEnabled(const Colliders& colliders, bool enabled) {
    for (const engine::Ref<engine::Collider>& collider : colliders)
        if (engine::Collider* c = collider.get()) c->SetEnabled(enabled);
}

void CrankRunLock::Lock(const Colliders& colliders) {
    // Drags end before the flag is set, so on a fresh run their release code still sees
    // IsRunning() as false.
    InputActionManager::Instance()->CancelCurrentAll();
    SetEnabled(colliders, false);
    _running = true;
}

void CrankRunLock::Release(const Colliders& colliders, bool solved, WhenSolved whenSolved) {
    if (!solved) {
        SetEnabled(colliders, true);
        _running = false;
    } else if (whenSolved == WhenSolved::StopRunning) {
        _running = false;
    }
}

}  // namespace game
