/*
 * While the observer is active, a double tap outside the interface becomes a ray from the main
 * camera, and the target object jumps to the hit point. SetObserverActive switches the collider
 * and the tap subscription together, so an inactive observer neither hears taps nor blocks other
 * rays. A miss, or no target or main camera, leaves everything where it was.
 */
#include "player/camera/observe_and_set_camera_target.h"

#include "engine/camera/camera.h"
#include "engine/game_object.h"
#include "engine/layer_mask.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/transform.h"
#include "player/input/input_manager_advanced.h"

namespace game {

void ObserveAndSetCameraTarget::Start() {
    // The collider is looked up first, so SetObserverActive already finds it if the base start
    // calls it.
    UsedCollider = GetComponent<engine::Collider>();
    BaseObserver::Start();
}

void ObserveAndSetCameraTarget::SetObserverActive(bool value) {
    BaseObserver::SetObserverActive(value);
    engine::Collider* collider = UsedCollider.get();
    if (value) {
        if (collider) {
            collider->gameObject()->SetLayer(engine::LayerMask::NameToLayer(TargetLayer));
            collider->SetEnabled(true);
        }
        _doubleClicked = InputManagerAdvanced::Instance()->DoubleClicked.Subscribe(
            [this](const InputInfoAdvanced& info) { Instance_DoubleClicked(info); });
    } else {
        if (collider) collider->SetEnabled(false);
        _doubleClicked.Reset();
    }
}

void ObserveAndSetCameraTarget::Instance_DoubleClicked(const InputInfoAdvanced& info) {
    if (info.ZoneFlags().ContainsUIZone()) return;
    engine::GameObject* target = _cameraTargetToMove.get();
    engine::Camera* camera = engine::Camera::main();
    if (!target || !camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(InputManagerAdvanced::Instance()->CurrentScreenPosition());
    engine::RaycastHit hit;
    // Colliders on other layers do not stop the ray, but any collider on the target layer within
    // reach counts, not just this object's own.
    if (engine::Physics::Raycast(ray, hit, MaxRayLength, engine::LayerMask::GetMask({TargetLayer})))
        target->transform()->SetPosition(hit.point);
}

}  // namespace game
