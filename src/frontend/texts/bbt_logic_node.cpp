/*
 * The node ends by changing its own duration: NodeDuration reports a huge value until dismiss sets
 * the break flag, then 0. Start shows the text and disables the current event system, Update
 * subscribes to the input once, and Finish drops the subscriptions and enables the same event
 * system again.
 */
#include "frontend/texts/bbt_logic_node.h"

#include "engine/ui/event_system.h"
#include "frontend/texts/bbt_manager.h"
#include "player/input/input_manager_advanced.h"
#include "progress/saves/persistence_manager.h"

namespace game {

float BBTLogicNode::NodeDuration() const {
    if (breakDurationCondition || PersistenceManager::SceneInLoadPhase()) return 0.0f;
    return WaitingDuration;
}

void BBTLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    LogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    totalTime = 0.0f;
    breakDurationCondition = false;
    eventRegistered = false;
    // The system is remembered because Finish must enable the very one that was disabled here.
    StoredEventSystem = engine::EventSystem::current();
    if (engine::EventSystem* system = StoredEventSystem.get()) system->SetEnabled(false);
    if (_localKey && !PersistenceManager::SceneInLoadPhase()) BBTManager::Instance()->showText(_localKey);
}

void BBTLogicNode::NodeExecutionUpdate(float deltaTime) {
    LogicNode::NodeExecutionUpdate(deltaTime);
    totalTime += deltaTime;
    if (eventRegistered) return;
    // Earlier taps have no subscriber and are lost. With the default limit of 5 seconds, a panel
    // that is still not open stops blocking once totalTime exceeds 5.
    if (!BBTManager::Instance()->panelInOpenedState() && totalTime <= maxWaitingTime) return;
    InputManagerAdvanced* input = InputManagerAdvanced::Instance();
    clickedDown_ = input->ClickedDown.Subscribe([this](const InputInfoAdvanced&) { dismiss(); });
    rightClicked_ = input->RightClicked.Subscribe([this](ZoneFlagsWrap) { dismiss(); });
    eventRegistered = true;
}

void BBTLogicNode::dismiss() {
    breakDurationCondition = true;
    BBTManager::Instance()->hideText();
}

NodeSlotEnum BBTLogicNode::NodeExecutionFinish() {
    // Both callbacks capture this, so they are released before the node is left.
    clickedDown_.Reset();
    rightClicked_.Reset();
    breakDurationCondition = false;
    eventRegistered = false;
    LogicNode::NodeExecutionFinish();
    if (engine::EventSystem* system = StoredEventSystem.get()) system->SetEnabled(true);
    StoredEventSystem.reset();
    return NodeSlotEnum::S1;
}

}  // namespace game
