/*
 * Casts the ray when the node finishes, not when it starts, and takes S2 also when there is no
 * camera or hit.
 */
#include "logic/scene/raycast_bbt_object_logic_node.h"

#include "logic/scene/pointer_ray.h"

namespace game {

NodeSlotEnum RaycastBBTObjectLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    return IsAnyListed(IdentifiablesUnderPointer(PointerRayLayers::BBTOnly), _raycastedObjectsIDs.get()) ? NodeSlotEnum::S1
                                                                                                       : NodeSlotEnum::S2;
}

}  // namespace game
