#pragma once
// Takes a running drag-orbit away from the player; the inertia glide then runs out.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class StopRotatingCameraLogicNode : public LogicNode<StopRotatingCameraLogicNode> {
public:
    NodeSlotEnum NodeExecutionFinish() override;

private:
};

}  // namespace game
