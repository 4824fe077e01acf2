#pragma once
// Waits until the player has turned the rig's yaw or pitch into a range, then follows output 1.

#include <memory>

#include "logic/logic_node.h"
#include "logic/run_time_state.h"

namespace game {

enum class CameraAngleTypeEnum : int { Horizontal = 0, Vertical = 1 };

class WaitingForCameraAngleLogicNode : public LogicNode<WaitingForCameraAngleLogicNode> {
public:
    // How long the node waits for its angle: practically for ever.
    static constexpr float WaitingDuration = 99999.0f;

    CameraAngleTypeEnum AngleType() const { return _angleType; }
    void SetAngleType(CameraAngleTypeEnum value) { _angleType = value; }
    float AngleMin() const { return _angleMin; }
    void SetAngleMin(float value);
    float AngleMax() const { return _angleMax; }
    void SetAngleMax(float value);
    bool BreakDurationCondition() const { return *_BreakDurationCondition; }
    void SetBreakDurationCondition(bool value) { *_BreakDurationCondition = value; }

    float NodeDuration() const override { return *_BreakDurationCondition ? 0.0f : WaitingDuration; }
    void NodeExecutionUpdate(float deltaTime) override;
    NodeSlotEnum NodeExecutionFinish() override;

private:
    CameraAngleTypeEnum _angleType = CameraAngleTypeEnum::Horizontal;
    float _angleMin = 0.0f;
    float _angleMax = 0.0f;
    RunTimeState<bool> _BreakDurationCondition;
};

}  // namespace game
