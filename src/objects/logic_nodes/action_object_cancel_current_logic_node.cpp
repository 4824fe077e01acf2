/*
 * Looks the object up by its id and calls CancelAction on it; found or not, the node leaves
 * through S1.
 */
#include "objects/logic_nodes/action_object_cancel_current_logic_node.h"

#include "frontend/audio/registered_object.h"
#include "objects/action_object.h"

namespace game {

NodeSlotEnum ActionObjectCancelCurrentLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (ActionObject* object = FindOnRegisteredObject<ActionObject>(_actionObjectID)) object->CancelAction();
    return NodeSlotEnum::S1;
}

}  // namespace game
