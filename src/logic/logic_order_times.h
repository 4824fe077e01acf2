#pragma once
// One running timed node of a handler: the node (always a copy) and its clock.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "logic/base_logic_node.h"

namespace game {

class LogicOrderTimes {
public:
    LogicOrderTimes(std::shared_ptr<BaseLogicNode> node, float startTime, float duration)
        : _logicOrder(std::move(node)) {
        SetLogicOrderStartTime(startTime);
        SetLogicOrderDuration(duration);
    }

    const std::shared_ptr<BaseLogicNode>& LogicOrder() const { return _logicOrder; }
    std::shared_ptr<BaseLogicNode> TakeLogicOrder() { return std::move(_logicOrder); }

    float LogicOrderStartTime() const { return _logicOrderStartTime; }
    void SetLogicOrderStartTime(float t) { _logicOrderStartTime = std::max(0.0f, t); }
    float LogicOrderDuration() const { return _logicOrderDuration; }
    void SetLogicOrderDuration(float d) { _logicOrderDuration = std::max(0.0f, d); }
    float LogicOrderElapsedTime() const { return _logicOrderElapsedTime; }
    void SetLogicOrderElapsedTime(float t) { _logicOrderElapsedTime = std::max(0.0f, t); }

private:
    friend class LogicHandler;

    std::shared_ptr<BaseLogicNode> _logicOrder;
    float _logicOrderStartTime = 0.0f;
    float _logicOrderDuration = 0.0f;
    float _logicOrderElapsedTime = 0.0f;
    // The handler's frame pass in which the entry was parked (0: outside a pass), and the first pass
    // that may advance it.
    std::uint64_t _parkedInPass = 0;
    std::uint64_t _heldUntilPass = 0;
};

}  // namespace game
