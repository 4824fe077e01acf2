/*
 * Runs one graph node from pop-up to reported unlock. When there is a pop-up to wait for, the
 * start switches the event system off and shows it, and the updates begin listening for taps once
 * the panel is open. A tap drops NodeDuration from WaitForever to 0, and the finish cleans up and
 * reports the unlock at 100. With no pop-up, or during scene loading, the duration is 0 from the
 * start and the finish still reports.
 */
#include "services/achievements/unlock_achievement_logic_node.h"

#include "frontend/texts/localisation_key.h"
#include "player/input/input_manager_advanced.h"
#include "progress/saves/persistence_manager.h"
#include "services/achievements/achievement_manager.h"

namespace game {

void UnlockAchievementLogicNode::Run::RestoreEventSystem() {
    if (engine::EventSystem* events = StoredEventSystem.get()) events->SetEnabled(true);
    // Clearing the reference makes a second call harmless: the finish calls this, and the
    // destructor calls it again.
    StoredEventSystem = nullptr;
}

bool UnlockAchievementLogicNode::ShowsPopUp() const {
    // Without a pop-up on screen there is nothing to tap away: the node does not wait.
    return _achievementInfoHolder && _achievementInfoHolder->LocalKey() && !_achievementInfoHolder->LocalKey()->LocalKey().empty() &&
           AchievementManager::InstanceExists();
}

float UnlockAchievementLogicNode::NodeDuration() const {
    if (_run->breakDurationCondition || PersistenceManager::SceneInLoadPhase()) return 0.0f;
    return showPanelUI && ShowsPopUp() ? WaitForever : 0.0f;
}

void UnlockAchievementLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    _run->totalTime = 0.0f;
    // Must precede the NodeDuration call below, which would return 0 on a flag left true.
    _run->breakDurationCondition = false;
    _run->eventRegistered = false;
    if (NodeDuration() == 0.0f) return;  // finishes in this step: nothing to hold off
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        // Remembered so that the finish re-enables this same one, whichever is current by then.
        _run->StoredEventSystem = events;
        events->SetEnabled(false);
    }
    AchievementManager::Instance()->showInventoryPanel(_achievementInfoHolder, showPanelUI);
}

void UnlockAchievementLogicNode::NodeExecutionUpdate(float deltaTime) {
    BaseGUILogicNode::NodeExecutionUpdate(deltaTime);
    _run->totalTime += deltaTime;
    if (_run->eventRegistered) return;
    const bool opened = AchievementManager::InstanceExists() && AchievementManager::Instance()->panelInOpenedState();
    // A panel that never reports itself open cannot trap the player: at 4.9 s this still returns,
    // past 5 s taps are accepted anyway.
    if (!opened && _run->totalTime <= maxWaitingTime) return;
    InputManagerAdvanced* input = InputManagerAdvanced::Instance();
    _run->pressed = input->ClickedDown.Subscribe([this](const InputInfoAdvanced&) { Dismiss(); });
    _run->rightClicked = input->RightClicked.Subscribe([this](ZoneFlagsWrap) { Dismiss(); });
    _run->eventRegistered = true;
}

void UnlockAchievementLogicNode::Dismiss() {
    // The flag alone ends the wait, even if hideText leaves the panel as it is.
    _run->breakDurationCondition = true;
    AchievementManager::Instance()->hideText();
}

NodeSlotEnum UnlockAchievementLogicNode::NodeExecutionFinish() {
    _run->pressed.Reset();
    _run->rightClicked.Reset();
    _run->breakDurationCondition = false;
    _run->eventRegistered = false;
    BaseGUILogicNode::NodeExecutionFinish();
    _run->RestoreEventSystem();
    if (_achievementInfoHolder) AchievementManager::Instance()->UnlockAchievement(_achievementInfoHolder->AchievementID(), 100.0);
    return NodeSlotEnum::S1;
}

}  // namespace game
