#pragma once
// Releases every held action object.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class CancelCurrentActionLogicNode : public LogicNode<CancelCurrentActionLogicNode> {
public:
    NodeSlotEnum NodeExecutionFinish() override;
};

}  // namespace game
