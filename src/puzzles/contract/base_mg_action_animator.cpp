/*
 * Entering and leaving set one flag and swap the hint override held by the shared HintManager,
 * while custom and end signals both go through LogicHandler, each to its own stored handler ID.
 */
#include "puzzles/contract/base_mg_action_animator.h"

#include "logic/logic_handler.h"
#include "progress/hints/hint_manager.h"

namespace game {

void Base_MG_ActionAnimator::MinigameEnter() {
    CurrentlyInMinigame = true;
    if (_progressHintOverride) HintManager::Instance()->SetProgressHintOverrride(_progressHintOverride);
}

void Base_MG_ActionAnimator::MinigameExit() {
    CurrentlyInMinigame = false;
    // Clears whatever is installed, also another minigame's list installed in between.
    if (_progressHintOverride) HintManager::Instance()->SetProgressHintOverrride(nullptr);
}

void Base_MG_ActionAnimator::SendMinigameCustomSignal(const std::string& signal) {
    // An empty custom signal stops here; the end signal has no such test and is handed on whatever
    // its text.
    if (signal.empty()) return;
    LogicHandler::SendSignalToLogicHandler(_logicHandlerForCustomSignals, signal);
}

void Base_MG_ActionAnimator::SendEndGameSignal() {
    LogicHandler::SendSignalToLogicHandler(_mgEndLogicHandler, _mgEndSignalValue);
}

void Base_MG_ActionAnimator::CheckEndMG() {
    if (IsMGFinished()) SendEndGameSignal();
}

}  // namespace game
