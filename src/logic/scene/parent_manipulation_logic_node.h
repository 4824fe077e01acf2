#pragma once
// Re-parents each listed child under the parent object, keeping its world position and rotation.
// Without a parent nothing moves.

#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/logic_node.h"
#include "logic/scene/scene_targets.h"

namespace game {

class ParentManipulationLogicNode : public LogicNode<ParentManipulationLogicNode> {
public:
    const std::shared_ptr<ObjectID>& ParentID() const { return _parentID; }
    void SetParentID(std::shared_ptr<ObjectID> id) { _parentID = std::move(id); }
    const std::shared_ptr<ObjectIDListForLogicNode>& ChildIDObjects() const { return _childIDObjects; }
    void SetChildIDObjects(std::shared_ptr<ObjectIDListForLogicNode> list) { SetListHolder(_childIDObjects, std::move(list)); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _parentID;
    std::shared_ptr<ObjectIDListForLogicNode> _childIDObjects = std::make_shared<ObjectIDListForLogicNode>();
};

}  // namespace game
