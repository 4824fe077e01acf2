/*
 * Switches the camera component off on waking unless DeactivateOnStart is false.
 */
#include "player/camera/camera_secondary.h"

namespace game {

void CameraSecondary::Awake() {
    CameraBase::Awake();
    if (DeactivateOnStart) TurnCameraComponentOff();
}

}  // namespace game
