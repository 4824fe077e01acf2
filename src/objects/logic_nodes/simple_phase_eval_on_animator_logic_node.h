/*
 * Holds the animator identifier and the range to test; the phase itself is read afresh each time
 * the node finishes.
 */
#pragma once
// S1 when the animator's phase lies in the range, else S2.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class ObjectID;
class PhaseInfo;

// Two outputs are declared because the result is a branch.
class SimplePhaseEvalOnAnimatorLogicNode : public LogicNode<SimplePhaseEvalOnAnimatorLogicNode, NodeOutputs<2>> {
public:
    const std::shared_ptr<ObjectID>& AnimatorID() const { return _animatorID; }
    void SetAnimatorID(std::shared_ptr<ObjectID> id) { _animatorID = std::move(id); }
    const std::shared_ptr<PhaseInfo>& EvalPhaseInfo() const { return _evalPhaseInfo; }
    void SetEvalPhaseInfo(std::shared_ptr<PhaseInfo> info) { _evalPhaseInfo = std::move(info); }
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _animatorID;
    // Null until set, and handed to the range test as it is.
    std::shared_ptr<PhaseInfo> _evalPhaseInfo;
};

}  // namespace game
