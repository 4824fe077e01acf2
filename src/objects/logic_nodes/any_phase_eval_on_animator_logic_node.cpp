/*
 * Reads the animator's phase once and tests it against the ranges in list order, ending at the
 * first hit.
 */
#include "objects/logic_nodes/any_phase_eval_on_animator_logic_node.h"

#include "frontend/audio/registered_object.h"
#include "objects/action_animator_trigger_movable_simple_base.h"
#include "objects/phase_info.h"

namespace game {

NodeSlotEnum AnyPhaseEvalOnAnimatorLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    const auto* animator = FindOnRegisteredObject<ActionAnimatorTriggerMovableSimpleBase>(_animatorID);
    // A missing animator or list counts as no match. So does an empty list, since the loop below
    // then has nothing to test.
    if (!animator || !_evalPhaseInfo) return NodeSlotEnum::S2;
    const float phase = animator->CurrentPhase();
    for (const auto& range : _evalPhaseInfo->List())
        if (PhaseInfo::IsInPhaseRange(range.get(), phase)) return NodeSlotEnum::S1;
    return NodeSlotEnum::S2;
}

}  // namespace game
