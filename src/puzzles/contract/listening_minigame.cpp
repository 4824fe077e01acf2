/*
 * Wraps the base's grab, release, enter and exit calls, adding the record of the grabbed piece and
 * the collider switching.
 */
#include "puzzles/contract/listening_minigame.h"

#include "puzzles/contract/minigame_pieces.h"

namespace game {

void ListeningMinigame::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
}

void ListeningMinigame::FinishingActionAnimation(ActionObject* from) {
    // Cleared before the base call, so the base gets the released piece only through `from`.
    SetAnimatedActionObject(nullptr);
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
}

void ListeningMinigame::MinigameEnter() {
    Base_MG_ActionAnimator::MinigameEnter();
    EnablePieceColliders(true);
}

void ListeningMinigame::MinigameExit() {
    Base_MG_ActionAnimator::MinigameExit();
    EnablePieceColliders(false);
}

void ListeningMinigame::CheckEndMGWhenAtRest(std::initializer_list<const ActionAnimatorTriggerMovableAngular*> pieces) {
    // CheckEndMG keeps no latch, so repeating this call at rest while solved sends the end signal
    // again.
    if (CurrentlyInMinigame && AllAngularAtRest(pieces)) CheckEndMG();
}

}  // namespace game
