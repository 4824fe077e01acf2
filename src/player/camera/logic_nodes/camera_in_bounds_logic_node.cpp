/*
 * Finds a component by identifier, takes its collider and tests the source camera man's position
 * against the collider's bounds. A missing identifier, component or collider also gives output 2,
 * so that output alone does not prove that the camera man is outside.
 */
#include "player/camera/logic_nodes/camera_in_bounds_logic_node.h"

#include "engine/physics/collider.h"
#include "engine/transform.h"
#include "foundation/components_manager.h"
#include "foundation/identifiable_component.h"
#include "foundation/object_id.h"
#include "player/camera/camera_manager.h"

namespace game {

NodeSlotEnum CameraInBoundsLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (!_boundsObjectID) return NodeSlotEnum::S2;
    IdentifiableComponent* component = ComponentsManager::Instance()->TryGetIDComponent(_boundsObjectID);
    if (!component) return NodeSlotEnum::S2;
    engine::Collider* collider = component->GetComponent<engine::Collider>();
    if (!collider) return NodeSlotEnum::S2;
    // The bounds are read while the collider is enabled. The result goes into a local first, so
    // that the collider can be switched off again before the return.
    collider->SetEnabled(true);
    const bool inside =
        collider->bounds().Contains(CameraManager::Instance()->CameraManSource()->transform()->position());
    collider->SetEnabled(false);
    return inside ? NodeSlotEnum::S1 : NodeSlotEnum::S2;
}

}  // namespace game
