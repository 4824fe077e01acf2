#pragma once
// Follows one of its 4 outputs at random.

#include "logic/nodes/random_output_logic_node.h"

namespace game {

class Random4LogicNode : public LogicNode<Random4LogicNode, RandomOutputLogicNode<4>> {};

}  // namespace game
