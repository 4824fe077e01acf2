#pragma once
// Output 1 when the queried value is set, output 2 when it is 0 or missing.

#include <memory>

#include "logic/base_gui_logic_node.h"
#include "logic/values/value_node.h"

namespace game {

class ValueNodeQueryBasicLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    LogicTransitionList* SlotOut2() const override { return _slotOut2.get(); }
    bool SlotIn1() const override { return true; }

    const std::shared_ptr<ValueNode>& QueryNode() const { return _queryNode; }
    void SetQueryNode(std::shared_ptr<ValueNode> node) { _queryNode = std::move(node); }

    NodeSlotEnum NodeExecutionFinish() override {
        BaseGUILogicNode::NodeExecutionFinish();
        return IsSetValue(_queryNode.get()) ? NodeSlotEnum::S1 : NodeSlotEnum::S2;
    }
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<ValueNodeQueryBasicLogicNode>(*this);
    }

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    std::shared_ptr<LogicTransitionList> _slotOut2 = NewTransitionList();
    std::shared_ptr<ValueNode> _queryNode;
};

}  // namespace game
