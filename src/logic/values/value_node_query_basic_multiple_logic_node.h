#pragma once
// Tests whether the listed values are set (all of them by default, or any).

#include <memory>

#include "logic/values/value_node_query_multiple_logic_node.h"

namespace game {

class ValueNodeQueryBasicMultipleLogicNode : public ValueNodeQueryMultipleLogicNode {
public:
    ValueNodeQueryBasicMultipleLogicNode() : ValueNodeQueryMultipleLogicNode(ValueNodeQueryTypeEnum::Use_And) {}

    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<ValueNodeQueryBasicMultipleLogicNode>(*this);
    }

protected:
    bool Qualifies(const ValueNode& node) const override { return node.GetValueAsBool(); }
};

}  // namespace game
