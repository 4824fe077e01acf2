#pragma once
// Follows O1 when the pointer points at a listed object (layers other than "BBT" and, unless included,
// "PhysicObject"), else O2.

#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/logic_node.h"
#include "logic/scene/scene_targets.h"

namespace game {

class RaycastIDObjectLogicNode : public LogicNode<RaycastIDObjectLogicNode, NodeOutputs<2>> {
public:
    const std::shared_ptr<ObjectIDListForLogicNode>& RaycastedObjectsIDs() const { return _raycastedObjectsIDs; }
    void SetRaycastedObjectsIDs(std::shared_ptr<ObjectIDListForLogicNode> list) {
        SetListHolder(_raycastedObjectsIDs, std::move(list));
    }
    bool IncludePhysicObjectLayer() const { return _includePhysicObjectLayer; }
    void SetIncludePhysicObjectLayer(bool value) { _includePhysicObjectLayer = value; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectIDListForLogicNode> _raycastedObjectsIDs = std::make_shared<ObjectIDListForLogicNode>();
    bool _includePhysicObjectLayer = false;
};

}  // namespace game
