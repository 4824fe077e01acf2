#pragma once
// Waits for the player's next press anywhere. Each running copy holds its own subscription, which ends
// with the press or with the copy (finished, removed or lost with its handler).

#include <memory>

#include "engine/event.h"
#include "logic/logic_node.h"
#include "logic/run_time_state.h"

namespace game {

class InputInfoAdvanced;

class WaitingForClickDownLogicNode : public LogicNode<WaitingForClickDownLogicNode> {
public:
    static constexpr float WaitingDuration = 99999.0f;

    // Set when the awaited press came.
    bool BreakDurationCondition() const { return *_BreakDurationCondition; }
    void SetBreakDurationCondition(bool value) { *_BreakDurationCondition = value; }

    float NodeDuration() const override { return *_BreakDurationCondition ? 0.0f : WaitingDuration; }
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    NodeSlotEnum NodeExecutionFinish() override;

    void Instance_ClickedDown(const InputInfoAdvanced& info);

private:
    // A copy waits afresh: it carries the settings, not the press or the subscription.
    RunTimeState<bool> _BreakDurationCondition;
    RunTimeState<engine::Subscription> _clickedDown;
};

}  // namespace game
