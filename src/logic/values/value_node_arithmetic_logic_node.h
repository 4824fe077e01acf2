/*
 * Adds an operation and a target value to the two operands inherited from the base. The inputs are
 * read when the node executes, so changing a setter's value affects the next execution only.
 */
#pragma once
// Computes first (+ - * /) second into a result value; division by 0 gives 0.

#include <memory>

#include "logic/logic_node.h"
#include "logic/values/arithmetic_operation_enum.h"
#include "logic/values/value_operands_logic_node.h"

namespace game {

class ValueNodeArithmeticLogicNode : public LogicNode<ValueNodeArithmeticLogicNode, NodeOutputs<1, ValueOperandsLogicNode>> {
public:
    ArithmeticOperationEnum Operation() const { return _operation; }
    void SetOperation(ArithmeticOperationEnum operation) { _operation = operation; }
    const std::shared_ptr<ValueNode>& ResultValNode() const { return _resultValNode; }
    void SetResultValNode(std::shared_ptr<ValueNode> node) { _resultValNode = std::move(node); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    ArithmeticOperationEnum _operation = ArithmeticOperationEnum::Addition;
    // May be null or already destroyed; execution tests for both before writing.
    std::shared_ptr<ValueNode> _resultValNode;
};

}  // namespace game
