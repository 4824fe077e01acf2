/*
 * Looks up the animator when the node runs and fires the trigger or sets the bool; without an
 * animator nothing is set and control still leaves through S1.
 */
#include "logic/animation/engine_animator_bool_param_logic_node.h"

#include "logic/animation/engine_animator_target.h"

namespace game {

NodeSlotEnum EngineAnimatorBoolParamLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (engine::Animator* animator = EngineAnimatorOf(_engineAnimatorObjectID)) {
        if (_isTrigger)
            animator->SetTrigger(_boolParamName);
        else
            animator->SetBool(_boolParamName, _boolParamValue);
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
