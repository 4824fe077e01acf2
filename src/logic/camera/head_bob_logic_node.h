#pragma once
// Starts the main camera's head bob: the eye point rises for a time at a speed.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class HeadBobLogicNode : public LogicNode<HeadBobLogicNode> {
public:
    float Time() const { return time; }
    void SetTime(float value) { time = value > 0.0f ? value : 0.0f; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    float time = 0.0f;
    float speed = 0.0f;
};

}  // namespace game
