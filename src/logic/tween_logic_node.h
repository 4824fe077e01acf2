#pragma once
// A timed node that blends a value over its duration. Self states only what it drives:
//   float TweenDuration() const     the node's time
//   void TweenStart()               resolve the target and read its start value
//   void TweenWrite(float t)        write the blend at normalised time t (0..1) through its own curve
//   void TweenFinish()              write the final value, where the node's settings ask for one
// The clock, like every run-time value, starts fresh in each copy.

#include "logic/logic_node.h"
#include "logic/run_time_state.h"
#include "logic/tween_clock.h"

namespace game {

template <typename Self>
class TweenLogicNode : public LogicNode<Self> {
public:
    float NodeDuration() const override { return self().TweenDuration(); }

    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override {
        BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
        self().TweenStart();
    }
    void NodeExecutionUpdate(float deltaTime) override {
        const float duration = self().TweenDuration();
        if (duration <= 0.0f) return;
        self().TweenWrite(_clock->Advance(deltaTime, duration));
    }
    NodeSlotEnum NodeExecutionFinish() override {
        BaseGUILogicNode::NodeExecutionFinish();
        self().TweenFinish();
        return NodeSlotEnum::S1;
    }

protected:
    float TweenElapsedTime() const { return _clock->ElapsedTime(); }

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }

    RunTimeState<TweenClock> _clock;
};

}  // namespace game
