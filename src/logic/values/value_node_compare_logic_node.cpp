/*
 * Turns the comparison of two operands into a choice of output.
 */
#include "logic/values/value_node_compare_logic_node.h"

namespace game {

NodeSlotEnum ValueNodeCompareLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    const float a = FirstOperand();
    const float b = SecondOperand();
    // Stays false when an operand is NaN, whichever comparison is chosen, so output 2 follows.
    bool holds = false;
    switch (_compareOperation) {
        case CompareOperationEnum::Less: holds = a < b; break;
        case CompareOperationEnum::LessOrEqual: holds = a <= b; break;
        // Exact float equality: 0.1f added ten times does not equal 1.0f.
        case CompareOperationEnum::Equal: holds = a == b; break;
        case CompareOperationEnum::GreaterOrEqual: holds = a >= b; break;
        case CompareOperationEnum::Greater: holds = a > b; break;
    }
    return holds ? NodeSlotEnum::S1 : NodeSlotEnum::S2;
}

}  // namespace game
