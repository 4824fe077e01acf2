#pragma once
// Follows O1 when the pointer points at a listed object on the layer "BBT", else O2.

#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/logic_node.h"
#include "logic/scene/scene_targets.h"

namespace game {

class RaycastBBTObjectLogicNode : public LogicNode<RaycastBBTObjectLogicNode, NodeOutputs<2>> {
public:
    const std::shared_ptr<ObjectIDListForLogicNode>& RaycastedObjectsIDs() const { return _raycastedObjectsIDs; }
    void SetRaycastedObjectsIDs(std::shared_ptr<ObjectIDListForLogicNode> list) {
        SetListHolder(_raycastedObjectsIDs, std::move(list));
    }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectIDListForLogicNode> _raycastedObjectsIDs = std::make_shared<ObjectIDListForLogicNode>();
};

}  // namespace game
