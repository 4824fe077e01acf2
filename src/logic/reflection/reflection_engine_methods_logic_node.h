#pragma once
// The reflection node under its second name: the same fields and the same call.

#include <memory>

#include "logic/logic_node.h"
#include "logic/reflection/reflection_logic_node.h"

namespace game {

class ReflectionEngineMethodsLogicNode : public LogicNode<ReflectionEngineMethodsLogicNode, ReflectionLogicNode> {
public:
};

}  // namespace game
