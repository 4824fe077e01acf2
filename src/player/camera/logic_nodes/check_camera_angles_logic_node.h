#pragma once
// Tests whether the rig's yaw or pitch lies in a plain interval: output 1 inside, 2 otherwise.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class CheckCameraAnglesLogicNode : public LogicNode<CheckCameraAnglesLogicNode, NodeOutputs<2>> {
public:
    enum class DirectionOption : int { Horizontal = 0, Vertical = 1 };

    DirectionOption Direction() const { return _directionOption; }
    void SetDirection(DirectionOption value) { _directionOption = value; }
    float MinAngle() const { return _minAngle; }
    void SetMinAngle(float value);
    float MaxAngle() const { return _maxAngle; }
    void SetMaxAngle(float value);

    NodeSlotEnum NodeExecutionFinish() override;

private:
    DirectionOption _directionOption = DirectionOption::Horizontal;
    float _minAngle = 0.0f;
    float _maxAngle = 0.0f;
};

}  // namespace game
