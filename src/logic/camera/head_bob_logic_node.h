#pragma once
// Starts the main camera's head bob: the eye point rises for a time at a speed.

#include <memory>

#include "logic/base_gui_logic_node.h"

namespace game {

class HeadBobLogicNode : public BaseGUILogicNode {
public:
    float Time() const { return time; }
    void SetTime(float value) { time = value > 0.0f ? value : 0.0f; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }
    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override;

private:
    float time = 0.0f;
    float speed = 0.0f;
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
};

}  // namespace game
