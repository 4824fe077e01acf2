#pragma once
// Branches on whether a value's dependencies are all set and whether the value itself is set:
// satisfied and open 1, satisfied and set 2, unsatisfied and set 3, unsatisfied and open 4.
// A missing value gives 4.

#include <memory>

#include "logic/base_gui_logic_node.h"
#include "logic/values/value_node.h"

namespace game {

class ValueNodeQueryDependLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    LogicTransitionList* SlotOut2() const override { return _slotOut2.get(); }
    LogicTransitionList* SlotOut3() const override { return _slotOut3.get(); }
    LogicTransitionList* SlotOut4() const override { return _slotOut4.get(); }
    bool SlotIn1() const override { return true; }

    const std::shared_ptr<ValueNode>& QueryNode() const { return _queryNode; }
    void SetQueryNode(std::shared_ptr<ValueNode> node) { _queryNode = std::move(node); }

    // Every present dependency is set (missing ones count as satisfied).
    static bool DependenciesSatisfied(const ValueNode& node);

    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<ValueNodeQueryDependLogicNode>(*this);
    }

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    std::shared_ptr<LogicTransitionList> _slotOut2 = NewTransitionList();
    std::shared_ptr<LogicTransitionList> _slotOut3 = NewTransitionList();
    std::shared_ptr<LogicTransitionList> _slotOut4 = NewTransitionList();
    std::shared_ptr<ValueNode> _queryNode;
};

}  // namespace game
