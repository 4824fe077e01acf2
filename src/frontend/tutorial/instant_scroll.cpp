/*
 * Shows the object on the line from the camera's eye to its look-at point, or hides it, and plays
 * the matching sound each time. Both methods are registered by name with the reflection binder.
 * The position is computed once per call, so the scroll does not follow a camera that moves
 * afterwards.
 */
#include "frontend/tutorial/instant_scroll.h"

#include "engine/game_object.h"
#include "engine/reflection/class_binder.h"
#include "engine/transform.h"
#include "foundation/resolution_manager.h"
#include "frontend/audio/audio_manager.h"
#include "player/camera/camera_manager.h"

namespace game {

namespace {
const engine::ClassRegistration<InstantScroll, engine::Script> instantScrollReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_PutScrollIntoScene"), &InstantScroll::REFLNODE_PutScrollIntoScene);
    c.Method(engine::Signature("REFLNODE_RemoveScrollFromScene"), &InstantScroll::REFLNODE_RemoveScrollFromScene);
});
}  // namespace

void InstantScroll::REFLNODE_PutScrollIntoScene() {
    gameObject()->SetActive(true);
    CameraManager* cameras = CameraManager::Instance();
    const engine::Vector3 eye = cameras->CameraManSource()->transform()->position();
    const engine::Vector3 lookAt = cameras->CameraManTarget()->transform()->position();
    const engine::Vector3 direction = (lookAt - eye).Normalized();
    const bool narrow = ResolutionManager::Instance()->aspectRatio < ResolutionManager::minimumAspectRation;
    // With the eye at (0, 0, 0), the look-at point at (0, 0, 10) and a distance of 0.2, the scroll
    // lands at (0, 0, 0.2). It must be placed before LookAt, which turns it from its own position.
    transform()->SetPosition(eye + direction * (narrow ? DistanceFromCameraLARatio : DistanceFromCamera));
    transform()->LookAt(lookAt);
    AudioManager::Instance()->PlayAudioSound(ShowScrollAudioItem);
}

void InstantScroll::REFLNODE_RemoveScrollFromScene() {
    gameObject()->SetActive(false);
    AudioManager::Instance()->PlayAudioSound(CloseScrollAudioItem);
}

}  // namespace game
