/*
 * Finds the engine camera on waking and switches it on or off; without a camera, both switches do
 * nothing.
 */
#include "player/camera/camera_base.h"

namespace game {

void CameraBase::Awake() { _cameraComponent = GetComponent<engine::Camera>(); }

void CameraBase::TurnCameraComponentOn() {
    if (engine::Camera* camera = _cameraComponent.get()) camera->SetEnabled(true);
}

void CameraBase::TurnCameraComponentOff() {
    if (engine::Camera* camera = _cameraComponent.get()) camera->SetEnabled(false);
}

}  // namespace game
