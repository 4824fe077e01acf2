#pragma once
// Cancels the drag of one action object, if any.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class ObjectID;

class ActionObjectCancelCurrentLogicNode : public LogicNode<ActionObjectCancelCurrentLogicNode> {
public:
    const std::shared_ptr<ObjectID>& ActionObjectID() const { return _actionObjectID; }
    void SetActionObjectID(std::shared_ptr<ObjectID> id) { _actionObjectID = std::move(id); }
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _actionObjectID;
};

}  // namespace game
