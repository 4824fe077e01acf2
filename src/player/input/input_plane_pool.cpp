/*
 * Builds pooled records that each own a flat, inactive collider plane, and puts them to rest after
 * use. The plane stays with its record, so it is reused rather than built again.
 */
#include "player/input/input_plane_pool.h"

#include "engine/layer_mask.h"
#include "engine/physics/box_collider.h"
#include "engine/transform.h"
#include "player/input/input_action_manager.h"

namespace game {

std::shared_ptr<CurrentActionObjectInfo> InputPlanePool::CreateNewPoolObject() {
    const int layer = engine::LayerMask::NameToLayer(InputActionManager::InputPlaneLayerName);
    // Checked before anything is created, so a failed lookup leaves no stray plane object behind.
    if (layer < 0) return nullptr;
    auto info = std::make_shared<CurrentActionObjectInfo>();
    engine::GameObject* plane = engine::GameObject::Create("InputAction_InputPlane");
    plane->AddComponent<engine::BoxCollider>();
    // The zero is on local y, so the collider is flat across its up axis, the same axis
    // InputPlaneMarker turns towards the camera.
    plane->transform()->SetLocalScale(engine::Vector3(InputActionManager::InputPlaneSize, 0.0f, InputActionManager::InputPlaneSize));
    plane->SetLayer(layer);
    plane->SetActive(false);
    info->SetActionObjectInputPlane(plane);
    return info;
}

void InputPlanePool::CleanUp(CurrentActionObjectInfo& po) {
    po.SetCurrentActionObject(nullptr);
    if (engine::GameObject* plane = po.ActionObjectInputPlane()) plane->SetActive(false);
}

}  // namespace game
