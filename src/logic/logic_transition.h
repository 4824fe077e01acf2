#pragma once
// One edge of a node's output slot list. The target is held weakly: the graph owns its nodes, so
// graphs whose transitions form a cycle are still freed.

#include <memory>
#include <utility>
#include <vector>

#include "logic/node_slot_enum.h"

namespace game {

class BaseGUILogicNode;

struct LogicTransition {
    LogicTransition() = default;
    LogicTransition(const std::shared_ptr<BaseGUILogicNode>& target, NodeSlotEnum slot)
        : logicOrder(target), nodeSlot(slot) {}

    void Reset() {
        logicOrder.reset();
        nodeSlot = NodeSlotEnum::S1;
    }

    std::weak_ptr<BaseGUILogicNode> logicOrder;
    NodeSlotEnum nodeSlot = NodeSlotEnum::S1;
};

using LogicTransitionList = std::vector<LogicTransition>;

// The list object of one output slot; a node and its copies share it.
inline std::shared_ptr<LogicTransitionList> NewTransitionList() { return std::make_shared<LogicTransitionList>(); }

}  // namespace game
