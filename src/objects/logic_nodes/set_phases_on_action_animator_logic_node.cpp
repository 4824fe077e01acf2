/*
 * On finishing, empties one of the animator's three range lists, chosen by the operation, and
 * refills it from the node's list. Without an animator or a known operation nothing is changed.
 */
#include "objects/logic_nodes/set_phases_on_action_animator_logic_node.h"

#include <algorithm>

#include "frontend/audio/registered_object.h"
#include "objects/action_animator_trigger_movable_simple_base.h"

namespace game {

NodeSlotEnum SetPhasesOnActionAnimatorLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    auto* animator = FindOnRegisteredObject<ActionAnimatorTriggerMovableSimpleBase>(_actionAnimatorID);
    if (!animator) return NodeSlotEnum::S1;
    // Points at the animator's own list, so the edits below act on it directly.
    ActionAnimatorTriggerMovableSimpleBase::PhaseList* list = nullptr;
    switch (_executeOperation) {
        case SetPhasesOnActionAnimatorEnum::SetSnaps: list = &animator->Snaps(); break;
        case SetPhasesOnActionAnimatorEnum::SetImmediateTriggers: list = &animator->ImmediateTriggers(); break;
        case SetPhasesOnActionAnimatorEnum::SetOrdinaryTriggers: list = &animator->OrdinaryTriggers(); break;
    }
    if (!list) return NodeSlotEnum::S1;
    // The animator's own checks walk a copy, so replacing the list mid-walk is safe.
    list->clear();
    // With no node list the animator's list stays empty.
    if (_phaseInfoList) {
        const auto& ranges = _phaseInfoList->List();
        // Bounded by both numbers: 3 stored ranges with a count of 2 copy the first 2.
        const std::size_t n = std::min<std::size_t>(ranges.size(), static_cast<std::size_t>(_phaseInfoList->Count()));
        for (std::size_t i = 0; i < n; ++i)
            if (ranges[i]) list->push_back(ranges[i]);
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
