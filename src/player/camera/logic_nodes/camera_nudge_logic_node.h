#pragma once
// Jolts the main camera's eye point once by a random size.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class CameraNudgeLogicNode : public LogicNode<CameraNudgeLogicNode> {
public:
    float NudgeMin() const { return _nudgeMin; }
    void SetNudgeMin(float value);
    float NudgeMax() const { return _nudgeMax; }
    void SetNudgeMax(float value);

    NodeSlotEnum NodeExecutionFinish() override;

private:
    float _nudgeMin = 0.0f;
    float _nudgeMax = 0.25f;
};

}  // namespace game
