#pragma once
// Waits a fixed time of scaled seconds; the handler parks it for that long.

#include <algorithm>

#include "logic/logic_node.h"

namespace game {

class DelayLogicNode : public LogicNode<DelayLogicNode> {
public:
    float Delay() const { return _delay; }
    void SetDelay(float seconds) { _delay = std::max(0.0f, seconds); }

    float NodeDuration() const override { return _delay; }
    bool UpdatesWhileParked() const override { return false; }
    NodeSlotEnum NodeExecutionFinish() override {
        BaseGUILogicNode::NodeExecutionFinish();
        return NodeSlotEnum::S1;
    }

private:
    float _delay = 0.0f;
};

}  // namespace game
