/*
 * Stores the new number before notifying the parent graph.
 */
#include "logic/values/value_node.h"

#include "logic/values/value_graph.h"

namespace game {

void ValueNode::SetParentGraph(ValueGraph* graph) { _parentGraph = graph; }

void ValueNode::SetValue(float value) {
    const float old = Value();
    StoreValue(value);
    ValueGraph* graph = _parentGraph.get();
    // Setting NaN always counts as a change, because NaN differs from every number, itself
    // included.
    if (graph && old != value && _sendChangeEvent) graph->FireEventValueChanged(this);
}

std::string ValueNode::ToString() const { return "ID:" + std::to_string(_valueNodeID) + " " + _nodeName; }

}  // namespace game
