#pragma once
// Small helpers for building designer graphs in code: every node lives in its graph, entry nodes are
// listed as verifiers, edges join an output slot to a node.

#include <memory>
#include <string>

#include "engine/data_asset.h"
#include "logic/graphical_logic_handler.h"
#include "logic/logic_graph.h"

namespace content {

template <typename T, typename... Args>
std::shared_ptr<T> AddNode(game::LogicGraph& graph, Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    graph.LogicOrders().push_back(node);
    return node;
}

template <typename T, typename... Args>
std::shared_ptr<T> AddEntry(game::LogicGraph& graph, Args&&... args) {
    auto node = AddNode<T>(graph, std::forward<Args>(args)...);
    graph.EventVerifiers().push_back(node);
    return node;
}

// Joins output slot `out` of from to input `in` of to; false when from has no such output slot.
inline bool Connect(const std::shared_ptr<game::BaseGUILogicNode>& from, const std::shared_ptr<game::BaseGUILogicNode>& to,
                    game::NodeSlotEnum out = game::NodeSlotEnum::S1, game::NodeSlotEnum in = game::NodeSlotEnum::S1) {
    game::LogicTransitionList* list = from->SlotOut(out);
    if (!list) return false;
    list->emplace_back(to, in);
    return true;
}

}  // namespace content
