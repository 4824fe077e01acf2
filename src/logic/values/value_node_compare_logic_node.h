#pragma once
// Compares first with second: output 1 when the condition holds, output 2 otherwise.

#include <memory>

#include "logic/logic_node.h"
#include "logic/values/compare_operation_enum.h"
#include "logic/values/value_operands_logic_node.h"

namespace game {

class ValueNodeCompareLogicNode : public LogicNode<ValueNodeCompareLogicNode, NodeOutputs<2, ValueOperandsLogicNode>> {
public:
    CompareOperationEnum CompareOperation() const { return _compareOperation; }
    void SetCompareOperation(CompareOperationEnum operation) { _compareOperation = operation; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    CompareOperationEnum _compareOperation = CompareOperationEnum::Less;
};

}  // namespace game
