#pragma once
// Asks for the rate-the-app prompt; it appears only when its conditions are met.

#include "logic/logic_node.h"

namespace game {

class VotiloLogicNode : public LogicNode<VotiloLogicNode> {
public:
    enum class VotiloOperationEnum : int { ShowVotilo = 0 };

    VotiloOperationEnum Operation() const { return _operation; }
    void SetOperation(VotiloOperationEnum operation) { _operation = operation; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    VotiloOperationEnum _operation = VotiloOperationEnum::ShowVotilo;
};

}  // namespace game
