#pragma once
// Tests whether the listed values are ready (any of them by default, or all): every dependency is
// set and the value itself is still open.

#include <memory>

#include "logic/logic_node.h"
#include "logic/values/value_node_query_depend_logic_node.h"
#include "logic/values/value_node_query_multiple_logic_node.h"

namespace game {

class ValueNodeQueryDependMultipleLogicNode : public LogicNode<ValueNodeQueryDependMultipleLogicNode, ValueNodeQueryMultipleLogicNode> {
public:
    ValueNodeQueryDependMultipleLogicNode() : LogicNode(ValueNodeQueryTypeEnum::Use_Or) {}

protected:
    bool Qualifies(const ValueNode& node) const override {
        return !node.GetValueAsBool() && ValueNodeQueryDependLogicNode::DependenciesSatisfied(node);
    }
};

}  // namespace game
