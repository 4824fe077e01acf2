/*
 * Builds a node with a one-entry method list, selects that entry and returns the node unconnected,
 * so the caller has to link it into the graph.
 */
#include "content/method_call.h"

#include "content/graph_builder.h"
#include "logic/reflection/reflection_logic_node.h"

namespace content {

std::shared_ptr<game::ReflectionLogicNode> AddMethodCall(game::LogicGraph& graph, const std::shared_ptr<game::ObjectID>& object,
                                                         int componentIndex, const char* method) {
    auto call = AddNode<game::ReflectionLogicNode>(graph);
    call->SetObjectID(object);
    call->SetComponentIndex(componentIndex);
    call->SetMethodsList(std::make_shared<game::ReflectionLogicNode::TextList>(game::ReflectionLogicNode::TextList{method}));
    // The list holds just the given method, at index 0.
    call->SetMethodIndex(0);
    return call;
}

}  // namespace content
