#pragma once
// Asks every renderer group to evaluate the game's progress, then to apply its renderers' visibility.

#include "logic/logic_node.h"

namespace game {

class RefreshRendererOptimisationsLogicNode : public LogicNode<RefreshRendererOptimisationsLogicNode> {
public:
    NodeSlotEnum NodeExecutionFinish() override;
};

}  // namespace game
