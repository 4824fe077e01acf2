#pragma once
// Computes first (+ - * /) second into a result value; division by 0 gives 0.

#include <memory>

#include "logic/values/arithmetic_operation_enum.h"
#include "logic/values/value_operands_logic_node.h"

namespace game {

class ValueNodeArithmeticLogicNode : public ValueOperandsLogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }

    ArithmeticOperationEnum Operation() const { return _operation; }
    void SetOperation(ArithmeticOperationEnum operation) { _operation = operation; }
    const std::shared_ptr<ValueNode>& ResultValNode() const { return _resultValNode; }
    void SetResultValNode(std::shared_ptr<ValueNode> node) { _resultValNode = std::move(node); }

    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<ValueNodeArithmeticLogicNode>(*this);
    }

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    ArithmeticOperationEnum _operation = ArithmeticOperationEnum::Addition;
    std::shared_ptr<ValueNode> _resultValNode;
};

}  // namespace game
