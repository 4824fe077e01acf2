#pragma once
// Waits until the player has turned the rig's yaw or pitch into a range, then follows output 1.

#include <memory>

#include "logic/base_gui_logic_node.h"

namespace game {

enum class CameraAngleTypeEnum : int { Horizontal = 0, Vertical = 1 };

class WaitingForCameraAngleLogicNode : public BaseGUILogicNode {
public:
    // How long the node waits for its angle: practically for ever.
    static constexpr float WaitingDuration = 99999.0f;

    CameraAngleTypeEnum AngleType() const { return _angleType; }
    void SetAngleType(CameraAngleTypeEnum value) { _angleType = value; }
    float AngleMin() const { return _angleMin; }
    void SetAngleMin(float value);
    float AngleMax() const { return _angleMax; }
    void SetAngleMax(float value);
    bool BreakDurationCondition() const { return _BreakDurationCondition; }
    void SetBreakDurationCondition(bool value) { _BreakDurationCondition = value; }

    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }
    float NodeDuration() const override { return _BreakDurationCondition ? 0.0f : WaitingDuration; }
    void NodeExecutionUpdate(float deltaTime) override;
    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override;

private:
    CameraAngleTypeEnum _angleType = CameraAngleTypeEnum::Horizontal;
    float _angleMin = 0.0f;
    float _angleMax = 0.0f;
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    bool _BreakDurationCondition = false;
};

}  // namespace game
