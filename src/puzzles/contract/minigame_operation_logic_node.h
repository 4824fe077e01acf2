/*
 * Graph node that holds a shared object ID and an operation; both are set beforehand and read only
 * when the node's execution finishes.
 */
#pragma once
// Enters or leaves the minigame on an identified object; always follows O1.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class ObjectID;

// The numbers are explicit, so reordering the names leaves 0 as Enter and 1 as Exit.
enum class MinigameOperationEnum : int { Enter = 0, Exit = 1 };

class MinigameOperationLogicNode : public LogicNode<MinigameOperationLogicNode> {
public:
    const std::shared_ptr<ObjectID>& MinigameID() const { return _minigameID; }
    void SetMinigameID(std::shared_ptr<ObjectID> id) { _minigameID = std::move(id); }
    MinigameOperationEnum MinigameOperation() const { return _minigameOperation; }
    void SetMinigameOperation(MinigameOperationEnum operation) { _minigameOperation = operation; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _minigameID;
    // A node whose operation is never set enters the minigame.
    MinigameOperationEnum _minigameOperation = MinigameOperationEnum::Enter;
};

}  // namespace game
