#pragma once
// Follows one of its 2 outputs at random.

#include "logic/nodes/random_output_logic_node.h"

namespace game {

class Random2LogicNode : public LogicNode<Random2LogicNode, RandomOutputLogicNode<2>> {};

}  // namespace game
