/*
 * Branches on an animator's current phase without changing the animator.
 */
#include "objects/logic_nodes/simple_phase_eval_on_animator_logic_node.h"

#include "frontend/audio/registered_object.h"
#include "objects/action_animator_trigger_movable_simple_base.h"
#include "objects/phase_info.h"

namespace game {

NodeSlotEnum SimplePhaseEvalOnAnimatorLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    const auto* animator = FindOnRegisteredObject<ActionAnimatorTriggerMovableSimpleBase>(_animatorID);
    // A missing animator leaves through S2, just like a phase outside the range, so S2 alone
    // doesn't prove the animator exists.
    return animator && PhaseInfo::IsInPhaseRange(_evalPhaseInfo.get(), animator->CurrentPhase()) ? NodeSlotEnum::S1 : NodeSlotEnum::S2;
}

}  // namespace game
