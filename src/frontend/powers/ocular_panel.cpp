/*
 * Power changes switch the overlay object on or off, while Update feeds the camera's heading to
 * the material each frame that echo waves are the current power. The image resize is independent
 * of this and runs once at start.
 */
#include "frontend/powers/ocular_panel.h"

#include "engine/game_object.h"
#include "engine/rendering/material.h"
#include "engine/rendering/shader.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"
#include "player/powers/player_powers_manager.h"

namespace game {

void OcularPanel::Awake() {
    AngleParam = engine::Shader::PropertyToID("_Angle");
    // Hidden until a power change reports echo waves.
    if (engine::GameObject* go = OcularGO.get()) go->SetActive(false);
    _powerChanged = PlayerPowersManager::Instance()->PlayerPowerChanged.Subscribe(
        [this](PlayerPowersEnum p) { Instance_PlayerPowerChanged(p); });
}

void OcularPanel::Instance_PlayerPowerChanged(PlayerPowersEnum newPower) {
    if (engine::GameObject* go = OcularGO.get()) go->SetActive(newPower == PlayerPowersEnum::EchoWaves);
}

void OcularPanel::Update() {
    if (!UIOcularMaterial || PlayerPowersManager::Instance()->CurrentPower() != PlayerPowersEnum::EchoWaves) return;
    const CameraPrimary* camera = CameraManager::InstanceExists() ? CameraManager::Instance()->CurrentPrimaryCamera() : nullptr;
    if (!camera) return;
    // Converts degrees to radians: a heading of 90 is written as about 1.571.
    UIOcularMaterial->SetFloat(AngleParam, camera->transform()->eulerAngles().y * 0.017453292f);
}

void OcularImageResize::Start() {
    // The width is set as a size difference, so it is exact only where the horizontal anchors
    // coincide: a height of 1080 gives 1920. It is not recomputed when the height changes later.
    if (engine::RectTransform* rect = GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({rect->rect().height * ImageAspectRatio, 0.0f});
}

}  // namespace game
