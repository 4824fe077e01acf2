/*
 * Applies the chosen operation once, when the node finishes, and leaves through S1.
 */
#pragma once
// Switches the interface's event system on or off.

#include "logic/logic_node.h"

namespace game {

class EngineEventSystemLogicNode : public LogicNode<EngineEventSystemLogicNode> {
public:
    // Disable acts on the current event system alone, while Enable can also look one up in the
    // scene.
    enum class EngineEventSystemOperationEnum : int { Enable = 0, Disable = 1 };

    EngineEventSystemOperationEnum Operation() const { return _operation; }
    void SetOperation(EngineEventSystemOperationEnum value) { _operation = value; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    EngineEventSystemOperationEnum _operation = EngineEventSystemOperationEnum::Enable;
};

}  // namespace game
