/*
 * Branches on the phase that an animator has at the moment the node executes; overlapping ranges
 * or their order do not change the result.
 */
#pragma once
// S1 as soon as the phase lies in one of the ranges, else S2.

#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/logic_node.h"

namespace game {

class ObjectID;

// Two outputs, because NodeExecutionFinish can also answer S2.
class AnyPhaseEvalOnAnimatorLogicNode : public LogicNode<AnyPhaseEvalOnAnimatorLogicNode, NodeOutputs<2>> {
public:
    const std::shared_ptr<ObjectID>& AnimatorID() const { return _animatorID; }
    void SetAnimatorID(std::shared_ptr<ObjectID> id) { _animatorID = std::move(id); }
    const std::shared_ptr<PhaseInfoListForLogicNode>& EvalPhaseInfos() const { return _evalPhaseInfo; }
    // Null is accepted here; the node then leaves through S2.
    void SetEvalPhaseInfos(std::shared_ptr<PhaseInfoListForLogicNode> list) { _evalPhaseInfo = std::move(list); }
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _animatorID;
    std::shared_ptr<PhaseInfoListForLogicNode> _evalPhaseInfo = std::make_shared<PhaseInfoListForLogicNode>();
};

}  // namespace game
