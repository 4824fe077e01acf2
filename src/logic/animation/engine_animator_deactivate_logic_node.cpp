/*
 * Writes the stored on/off flag to the target's state machine at the node's finish, then follows
 * output 1 even when no state machine was found.
 */
#include "logic/animation/engine_animator_deactivate_logic_node.h"

#include "logic/animation/engine_animator_target.h"

namespace game {

NodeSlotEnum EngineAnimatorDeactivateLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (engine::Animator* animator = EngineAnimatorOf(_engineAnimatorObjectID)) animator->SetEnabled(_isEnabled);
    return NodeSlotEnum::S1;
}

}  // namespace game
