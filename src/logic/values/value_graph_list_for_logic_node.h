#pragma once
// The list of value graphs that a node keeps; a node and its copies share it.

#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/values/value_graph.h"

namespace game {

using ValueGraphListForLogicNode = ListForLogicNode<std::shared_ptr<ValueGraph>>;

}  // namespace game
