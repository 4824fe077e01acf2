/*
 * Finds the animator by id and makes one call on it, chosen by the set operation; the exit is S1
 * even when none is found.
 */
#include "objects/logic_nodes/execute_on_action_animator_logic_node.h"

#include "frontend/audio/registered_object.h"
#include "objects/action_animator_base.h"

namespace game {

NodeSlotEnum ExecuteOnActionAnimatorLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    ActionAnimatorBase* animator = FindOnRegisteredObject<ActionAnimatorBase>(_actionAnimatorID);
    if (!animator) return NodeSlotEnum::S1;
    // A value outside the two cases calls nothing.
    switch (_executeOperation) {
        case ExecuteOnActionAnimatorOperationEnum::InitAnimator: animator->InitActionAnimator(); break;
        case ExecuteOnActionAnimatorOperationEnum::ForceUpdate: animator->AnimatorUpdate(); break;
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
