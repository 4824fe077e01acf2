#pragma once
// Waits a fixed time of scaled seconds; the handler parks it for that long.

#include <algorithm>
#include <memory>

#include "logic/base_gui_logic_node.h"

namespace game {

class DelayLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }

    float Delay() const { return _delay; }
    void SetDelay(float seconds) { _delay = std::max(0.0f, seconds); }

    float NodeDuration() const override { return _delay; }
    NodeSlotEnum NodeExecutionFinish() override {
        BaseGUILogicNode::NodeExecutionFinish();
        return NodeSlotEnum::S1;
    }
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<DelayLogicNode>(*this);
    }

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    float _delay = 0.0f;
};

}  // namespace game
