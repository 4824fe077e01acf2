/*
 * Sets up a node that gives an action object another input plane or takes its plane away. It
 * stores ids, not the objects, and looks them up at each execution, so a target may appear after
 * the node was set up.
 */
#pragma once
// A logic node of the mechanisms: ActionObjectInputPlaneMarkerLogicNode.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class ObjectID;

enum class EditInputPlaneMarkerEnum { AssignInputPlaneMarker = 0, ClearInputPlaneMarker = 1 };

class ActionObjectInputPlaneMarkerLogicNode : public LogicNode<ActionObjectInputPlaneMarkerLogicNode> {
public:
    const std::shared_ptr<ObjectID>& ActionObjectID() const { return _actionObjectID; }
    void SetActionObjectID(std::shared_ptr<ObjectID> id) { _actionObjectID = std::move(id); }
    EditInputPlaneMarkerEnum EditOption() const { return _editOption; }
    void SetEditOption(EditInputPlaneMarkerEnum v) { _editOption = v; }
    const std::shared_ptr<ObjectID>& InputPlaneMarkerObjectID() const { return _inputPlaneMarkerObjectID; }
    void SetInputPlaneMarkerObjectID(std::shared_ptr<ObjectID> id) { _inputPlaneMarkerObjectID = std::move(id); }
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _actionObjectID;
    EditInputPlaneMarkerEnum _editOption = EditInputPlaneMarkerEnum::AssignInputPlaneMarker;
    // Read for AssignInputPlaneMarker only; a clear works with this id left null.
    std::shared_ptr<ObjectID> _inputPlaneMarkerObjectID;
};

}  // namespace game
