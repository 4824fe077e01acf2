#pragma once
// Branches on whether a value's dependencies are all set and whether the value itself is set:
// satisfied and open 1, satisfied and set 2, unsatisfied and set 3, unsatisfied and open 4.
// A missing value gives 4.

#include <memory>

#include "logic/logic_node.h"
#include "logic/values/value_node.h"

namespace game {

class ValueNodeQueryDependLogicNode : public LogicNode<ValueNodeQueryDependLogicNode, NodeOutputs<4>> {
public:
    const std::shared_ptr<ValueNode>& QueryNode() const { return _queryNode; }
    void SetQueryNode(std::shared_ptr<ValueNode> node) { _queryNode = std::move(node); }

    // Every present dependency is set (missing ones count as satisfied).
    static bool DependenciesSatisfied(const ValueNode& node);

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ValueNode> _queryNode;
};

}  // namespace game
