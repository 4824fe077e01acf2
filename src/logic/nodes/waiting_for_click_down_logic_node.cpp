/*
 * Turns a press event into the end of a wait: starting subscribes, the press sets the break flag,
 * and the flag makes NodeDuration return 0 instead of the waiting time. Finishing clears the flag
 * again.
 */
#include "logic/nodes/waiting_for_click_down_logic_node.h"

#include "player/input/input_manager_advanced.h"

namespace game {

void WaitingForClickDownLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags,
                                                      LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    // Without an input manager nothing is subscribed, and the node keeps its full waiting
    // duration.
    if (InputManagerAdvanced* input = InputManagerAdvanced::Instance()) {
        *_clickedDown = input->ClickedDown.Subscribe([this](const InputInfoAdvanced& info) { Instance_ClickedDown(info); });
    }
}

void WaitingForClickDownLogicNode::Instance_ClickedDown(const InputInfoAdvanced& /*info*/) {
    // Ends the subscription before raising the flag, so one press is enough and later ones are not
    // handled.
    _clickedDown->Reset();
    *_BreakDurationCondition = true;
}

NodeSlotEnum WaitingForClickDownLogicNode::NodeExecutionFinish() {
    // Restores the waiting duration first, so the base finish applies the end switches.
    *_BreakDurationCondition = false;
    BaseGUILogicNode::NodeExecutionFinish();
    return NodeSlotEnum::S1;
}

}  // namespace game
