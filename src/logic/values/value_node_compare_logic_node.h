#pragma once
// Compares first with second: output 1 when the condition holds, output 2 otherwise.

#include <memory>

#include "logic/values/compare_operation_enum.h"
#include "logic/values/value_operands_logic_node.h"

namespace game {

class ValueNodeCompareLogicNode : public ValueOperandsLogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    LogicTransitionList* SlotOut2() const override { return _slotOut2.get(); }

    CompareOperationEnum CompareOperation() const { return _compareOperation; }
    void SetCompareOperation(CompareOperationEnum operation) { _compareOperation = operation; }

    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<ValueNodeCompareLogicNode>(*this);
    }

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    std::shared_ptr<LogicTransitionList> _slotOut2 = NewTransitionList();
    CompareOperationEnum _compareOperation = CompareOperationEnum::Less;
};

}  // namespace game
