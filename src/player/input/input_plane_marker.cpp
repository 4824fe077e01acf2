/*
 * Places an input plane at the press point, turns it to the view and keeps a child hit point for
 * it. Resolving the pose changes the marker's own transform, and SetPositionAndOrientation then
 * hands that pose to another object, so it has to come second. The hit point is made on first use
 * or at Start, whichever comes first.
 */
#include "player/input/input_plane_marker.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/camera/camera.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"

namespace game {

engine::GameObject* InputPlaneMarker::ActionHitPoint() {
    if (!_actionHitPoint) InitActionHitPoint();
    return _actionHitPoint.get();
}

void InputPlaneMarker::SetPositionAndOrientation(engine::GameObject* target) const {
    if (!target) return;
    // The scale is left out, so the target keeps its own size.
    target->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
}

void InputPlaneMarker::ResolveInputPlaneMarkerOrientation(engine::Vector3 clickPosition) {
    // The move comes first because LookAt below measures the direction to the camera from the new
    // position.
    if (_followClickDown) transform()->SetPosition(clickPosition);
    if (_parallelToView) {
        const CameraPrimary* primary = CameraManager::InstanceExists() ? CameraManager::Instance()->CurrentPrimaryCamera() : nullptr;
        if (const engine::Camera* eye = primary ? primary->CameraComponent() : nullptr) {
            transform()->LookAt(eye->transform()->position(), engine::Vector3::Up());
            // LookAt aims the local forward axis at the camera; this quarter turn about local
            // right brings local up onto that line.
            transform()->Rotate(engine::Vector3::Right(), 90.0f, engine::Space::Self);
        }
    }
}

void InputPlaneMarker::InitActionHitPoint() {
    // An existing hit point is kept, but the lines below still attach it here and reset its local
    // pose.
    if (!_actionHitPoint) _actionHitPoint = engine::GameObject::Create(gameObject()->name() + "InputPlane2DHitPoint");
    engine::Transform* t = _actionHitPoint->transform();
    t->SetParent(transform(), false);
    t->SetLocalPosition(engine::Vector3::Zero());
    t->SetLocalRotation(engine::Quaternion::Identity());
    t->SetLocalScale(engine::Vector3::One());
}

void InputPlaneMarker::Reset2DHitPoint() { ActionHitPoint()->transform()->SetLocalPosition(engine::Vector3::Zero()); }

}  // namespace game
