/*
 * Asks the input-action manager to cancel all current actions; without a manager it does nothing
 * and still leaves through S1.
 */
#include "objects/logic_nodes/cancel_current_action_logic_node.h"

#include "frontend/audio/registered_object.h"
#include "player/input/input_action_manager.h"

namespace game {

NodeSlotEnum CancelCurrentActionLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (InputActionManager::InstanceExists()) InputActionManager::Instance()->CancelCurrentAll();
    return NodeSlotEnum::S1;
}

}  // namespace game
