/*
 * Sets up a node that adds animators to an action object's receiver list, removes them from it or
 * empties it. The ids are looked up when the node executes, not when they are set.
 */
#pragma once
// A logic node of the mechanisms: ActionObjectEditRecieverAnimatorsLogicNode.

#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/logic_node.h"

namespace game {

class ObjectID;

// Adding skips an animator that is already listed, removing takes out the first match only, and
// clearing does not read the animator ids.
enum class EditRecieverTypeEnum { AddReciever = 0, RemoveReciever = 1, ClearRecievers = 2 };

class ActionObjectEditRecieverAnimatorsLogicNode : public LogicNode<ActionObjectEditRecieverAnimatorsLogicNode> {
public:
    const std::shared_ptr<ObjectID>& ActionObjectID() const { return _actionObjectID; }
    void SetActionObjectID(std::shared_ptr<ObjectID> id) { _actionObjectID = std::move(id); }
    EditRecieverTypeEnum EditOption() const { return _editOption; }
    void SetEditOption(EditRecieverTypeEnum v) { _editOption = v; }
    const std::shared_ptr<ObjectIDListForLogicNode>& AnimatorsIDs() const { return _animatorsIDs; }
    // A null list is ignored.
    void SetAnimatorsIDs(std::shared_ptr<ObjectIDListForLogicNode> list) {
        if (list) _animatorsIDs = std::move(list);
    }
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _actionObjectID;
    EditRecieverTypeEnum _editOption = EditRecieverTypeEnum::AddReciever;
    // Never null, as it starts as an empty list and the setter ignores null; NodeExecutionFinish
    // relies on this and does not check.
    std::shared_ptr<ObjectIDListForLogicNode> _animatorsIDs = std::make_shared<ObjectIDListForLogicNode>();
};

}  // namespace game
