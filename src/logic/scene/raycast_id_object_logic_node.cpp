/*
 * Chooses the layers from the node's setting, casts as the node finishes, and takes S2 for a miss
 * as well as for an unlisted object.
 */
#include "logic/scene/raycast_id_object_logic_node.h"

#include "logic/scene/pointer_ray.h"

namespace game {

NodeSlotEnum RaycastIDObjectLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    const PointerRayLayers layers =
        _includePhysicObjectLayer ? PointerRayLayers::AllButBBT : PointerRayLayers::AllButBBTAndPhysicObject;
    return IsAnyListed(IdentifiablesUnderPointer(layers), _raycastedObjectsIDs.get()) ? NodeSlotEnum::S1 : NodeSlotEnum::S2;
}

}  // namespace game
