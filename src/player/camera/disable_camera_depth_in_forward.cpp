/*
 * Runs at start and does nothing when its object has no camera.
 */
#include "player/camera/disable_camera_depth_in_forward.h"

#include "engine/camera/camera.h"

namespace game {

void DisableCameraDepthInForward::Start() {
    if (auto* camera = GetComponent<engine::Camera>()) camera->SetDepthTextureMode(engine::DepthTextureMode::None);
}

}  // namespace game
