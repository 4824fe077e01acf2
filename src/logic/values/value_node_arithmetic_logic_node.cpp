/*
 * Reads both operands before it writes, so the result value may also be one of the operands: a
 * value of 3 with a fixed 2 added becomes 5.
 */
#include "logic/values/value_node_arithmetic_logic_node.h"

namespace game {

NodeSlotEnum ValueNodeArithmeticLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    const float a = FirstOperand();
    const float b = SecondOperand();
    float result = 0.0f;
    switch (_operation) {
        case ArithmeticOperationEnum::Addition: result = a + b; break;
        case ArithmeticOperationEnum::Subtraction: result = a - b; break;
        case ArithmeticOperationEnum::Multiplication: result = a * b; break;
        case ArithmeticOperationEnum::Division: result = b == 0.0f ? 0.0f : a / b; break;
    }
    // Without a present result value the number is dropped, and execution still leaves through
    // output 1.
    if (IsPresentValue(_resultValNode.get())) _resultValNode->SetValue(result);
    return NodeSlotEnum::S1;
}

}  // namespace game
