#pragma once
// The list of values that a node keeps; a node and its copies share it.

#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/values/value_node.h"

namespace game {

using ValueNodeListForLogicNode = ListForLogicNode<std::shared_ptr<ValueNode>>;

}  // namespace game
