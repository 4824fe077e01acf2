/*
 * Describes a test of one camera angle against two limits and offers one output for each result.
 * The test belongs to NodeExecutionFinish, whose returned slot the handler turns into a transition
 * list through SlotOut.
 */
#pragma once
// Tests whether the rig's yaw or pitch lies in a plain interval: output 1 inside, 2 otherwise.

#include <memory>

#include "logic/base_gui_logic_node.h"

namespace game {

class CheckCameraAnglesLogicNode : public BaseGUILogicNode {
public:
    // Horizontal stands for the yaw and Vertical for the pitch.
    enum class DirectionOption : int { Horizontal = 0, Vertical = 1 };

    DirectionOption Direction() const { return _directionOption; }
    void SetDirection(DirectionOption value) { _directionOption = value; }
    float MinAngle() const { return _minAngle; }
    void SetMinAngle(float value);
    float MaxAngle() const { return _maxAngle; }
    void SetMaxAngle(float value);

    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    // Without this override the base would return null for output 2, and a failed test would lead
    // nowhere.
    LogicTransitionList* SlotOut2() const override { return _slotOut2.get(); }
    bool SlotIn1() const override { return true; }
    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override;

private:
    DirectionOption _directionOption = DirectionOption::Horizontal;
    // Both limits start at 0, so the interval has no width until they are set.
    float _minAngle = 0.0f;
    float _maxAngle = 0.0f;
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    std::shared_ptr<LogicTransitionList> _slotOut2 = NewTransitionList();
};

}  // namespace game
