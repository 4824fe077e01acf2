#pragma once
// Tests whether the listed values are set (all of them by default, or any).

#include <memory>

#include "logic/logic_node.h"
#include "logic/values/value_node_query_multiple_logic_node.h"

namespace game {

class ValueNodeQueryBasicMultipleLogicNode : public LogicNode<ValueNodeQueryBasicMultipleLogicNode, ValueNodeQueryMultipleLogicNode> {
public:
    ValueNodeQueryBasicMultipleLogicNode() : LogicNode(ValueNodeQueryTypeEnum::Use_And) {}

protected:
    bool Qualifies(const ValueNode& node) const override { return node.GetValueAsBool(); }
};

}  // namespace game
