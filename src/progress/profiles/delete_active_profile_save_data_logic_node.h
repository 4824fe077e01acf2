#pragma once
// Deletes the current profile's folder of block files; the profile stays in the list and current.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class DeleteActiveProfileSaveDataLogicNode : public LogicNode<DeleteActiveProfileSaveDataLogicNode> {
public:
    NodeSlotEnum NodeExecutionFinish() override;

private:
};

}  // namespace game
