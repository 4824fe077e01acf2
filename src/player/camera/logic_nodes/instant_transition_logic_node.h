#pragma once
// Puts the main camera's chasing points onto the camera men of the current view at once.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class InstantTransitionLogicNode : public LogicNode<InstantTransitionLogicNode> {
public:
    NodeSlotEnum NodeExecutionFinish() override;

private:
};

}  // namespace game
