#pragma once
// Output 1 when the queried value is set, output 2 when it is 0 or missing.

#include <memory>

#include "logic/logic_node.h"
#include "logic/values/value_node.h"

namespace game {

class ValueNodeQueryBasicLogicNode : public LogicNode<ValueNodeQueryBasicLogicNode, NodeOutputs<2>> {
public:
    const std::shared_ptr<ValueNode>& QueryNode() const { return _queryNode; }
    void SetQueryNode(std::shared_ptr<ValueNode> node) { _queryNode = std::move(node); }

    NodeSlotEnum NodeExecutionFinish() override {
        BaseGUILogicNode::NodeExecutionFinish();
        return IsSetValue(_queryNode.get()) ? NodeSlotEnum::S1 : NodeSlotEnum::S2;
    }

private:
    std::shared_ptr<ValueNode> _queryNode;
};

}  // namespace game
