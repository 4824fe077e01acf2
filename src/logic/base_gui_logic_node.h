#pragma once
// The base every node kind derives from.

#include "logic/game_controling_logic_node.h"

namespace game {

class BaseGUILogicNode : public GameControlingLogicNode {
public:
    BaseGUILogicNode() = default;
    BaseGUILogicNode(const BaseGUILogicNode&) = default;
};

}  // namespace game
