/*
 * One flag is applied to a whole list, and the earlier state of the bodies is not stored, so
 * undoing the change takes another node with the opposite value.
 */
#pragma once
// Makes the rigid body of each listed object kinematic or not.

#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/logic_node.h"
#include "logic/scene/scene_targets.h"

namespace game {

class RigidBodyOptionsLogicNode : public LogicNode<RigidBodyOptionsLogicNode> {
public:
    const std::shared_ptr<ObjectIDListForLogicNode>& ObjectsToChange() const { return _objectsToChange; }
    // Null is ignored and the current list kept.
    void SetObjectsToChange(std::shared_ptr<ObjectIDListForLogicNode> list) { SetListHolder(_objectsToChange, std::move(list)); }
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool value) { _isKinematic = value; }

    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectIDListForLogicNode> _objectsToChange = std::make_shared<ObjectIDListForLogicNode>();
    // By default the node makes bodies non-kinematic.
    bool _isKinematic = false;
};

}  // namespace game
