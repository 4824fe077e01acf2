#pragma once
// One call of a component's method by name, as the designers' graphs make it: the object is found by
// its identifier, the component by its index in the object's layout (see component_layout.h).

#include <memory>

namespace game {
class LogicGraph;
class ObjectID;
class ReflectionLogicNode;
}  // namespace game

namespace content {

std::shared_ptr<game::ReflectionLogicNode> AddMethodCall(game::LogicGraph& graph, const std::shared_ptr<game::ObjectID>& object,
                                                         int componentIndex, const char* method);

}  // namespace content
