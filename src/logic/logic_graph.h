#pragma once
// A designer graph: its nodes and, among them, the entry nodes that events start. The graph owns its
// nodes; transitions between them are weak.

#include <memory>
#include <vector>

#include "engine/data_asset.h"
#include "logic/base_gui_logic_node.h"

namespace game {

class ValueGraph;

class LogicGraph : public engine::DataAsset {
public:
    using NodeList = std::vector<std::shared_ptr<BaseGUILogicNode>>;

    // Every node of the graph; holding them here keeps them alive.
    NodeList& LogicOrders() { return _logicOrders; }
    const NodeList& LogicOrders() const { return _logicOrders; }
    // The entry nodes, in the order the handler tries them.
    NodeList& EventVerifiers() { return _eventVerifiers; }
    const NodeList& EventVerifiers() const { return _eventVerifiers; }

    const std::shared_ptr<ValueGraph>& ValueGraphForEditing() const { return valueGraphForEditing; }
    void SetValueGraphForEditing(std::shared_ptr<ValueGraph> graph) { valueGraphForEditing = std::move(graph); }

private:
    NodeList _logicOrders;
    NodeList _eventVerifiers;
    std::shared_ptr<ValueGraph> valueGraphForEditing;
};

}  // namespace game
