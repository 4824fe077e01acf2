#pragma once
// Waits for the player's next press anywhere. Each running copy holds its own subscription, which ends
// with the press or with the copy (finished, removed or lost with its handler).

#include <memory>

#include "engine/event.h"
#include "logic/base_gui_logic_node.h"

namespace game {

class InputInfoAdvanced;

class WaitingForClickDownLogicNode : public BaseGUILogicNode {
public:
    static constexpr float WaitingDuration = 99999.0f;

    WaitingForClickDownLogicNode() = default;
    // A copy waits afresh: it shares the output list and carries the settings, not the subscription.
    WaitingForClickDownLogicNode(const WaitingForClickDownLogicNode& other)
        : BaseGUILogicNode(other), _slotOut1(other._slotOut1) {}

    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }

    // Set when the awaited press came.
    bool BreakDurationCondition() const { return _BreakDurationCondition; }
    void SetBreakDurationCondition(bool value) { _BreakDurationCondition = value; }

    float NodeDuration() const override { return _BreakDurationCondition ? 0.0f : WaitingDuration; }
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<WaitingForClickDownLogicNode>(*this);
    }

    void Instance_ClickedDown(const InputInfoAdvanced& info);

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    bool _BreakDurationCondition = false;
    engine::Subscription _clickedDown;
};

}  // namespace game
