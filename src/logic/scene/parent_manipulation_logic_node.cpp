/*
 * Resolves the parent before touching the list, so a missing one leaves the children alone, and
 * either way the graph goes on through S1.
 */
#include "logic/scene/parent_manipulation_logic_node.h"

#include "engine/transform.h"

namespace game {

NodeSlotEnum ParentManipulationLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    engine::GameObject* parent = TargetObject(_parentID);
    if (!parent) return NodeSlotEnum::S1;
    engine::Transform* parentTransform = parent->transform();
    ForEachTargetObject(_childIDObjects.get(), [parentTransform](engine::GameObject& child) {
        // The true argument asks for the world pose to be kept.
        child.transform()->SetParent(parentTransform, true);
    });
    return NodeSlotEnum::S1;
}

}  // namespace game
