/*
 * Starts the state at the node's start and reports output 1 at its finish; the wait between the
 * two comes from NodeDuration.
 */
#include "logic/animation/engine_animator_play_state_logic_node.h"

#include "logic/animation/engine_animator_target.h"

namespace game {

void EngineAnimatorPlayStateLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    // When no animator is found nothing plays, but the clip's length is still waited out.
    if (engine::Animator* animator = EngineAnimatorOf(_engineAnimatorObjectID)) animator->Play(_stateName, 0, 0.0f);
}

NodeSlotEnum EngineAnimatorPlayStateLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    return NodeSlotEnum::S1;
}

}  // namespace game
