#pragma once
// Sets the delay after which one of the glove's hint arrows opens.

#include "logic/logic_node.h"

namespace game {

class SetPowerArrowDelayLogicNode : public LogicNode<SetPowerArrowDelayLogicNode> {
public:
    enum class PowerArrowType { Up = 0, Down = 1 };

    PowerArrowType PowerArrow() const { return _powerArrow; }
    void SetPowerArrow(PowerArrowType arrow) { _powerArrow = arrow; }
    float Value() const { return _value; }
    void SetValue(float seconds) { _value = seconds; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    PowerArrowType _powerArrow = PowerArrowType::Up;
    float _value = 2.0f;
};

}  // namespace game
