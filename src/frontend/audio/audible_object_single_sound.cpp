/*
 * Watches the object's pose each frame and asks AudioManager for a one-off sound when it changes
 * enough. The loading event starts GetReady, which records the first pose two frames later and
 * opens Update. From then on play and its timer share readyForNextSound, which blocks further
 * sounds until the delay has passed.
 */
#include "frontend/audio/audible_object_single_sound.h"

#include "engine/transform.h"
#include "frontend/audio/audio_manager.h"
#include "progress/stages/stage_manager.h"

namespace game {

void AudibleObjectSingleSound::Awake() {
    loadingFinished_ = StageManager::Instance()->LoadingFinishedEvent.Subscribe([this] { Instance_LoadingFinishedEvent(); });
}

void AudibleObjectSingleSound::Instance_LoadingFinishedEvent() { StartRoutine(GetReady()); }

engine::Routine AudibleObjectSingleSound::GetReady() {
    co_await engine::WaitForNextFrame();
    co_await engine::WaitForNextFrame();
    PositionBefore = PositionNow = transform()->localPosition();
    RotationBefore = RotationNow = transform()->localRotation();
    readyToUse = true;
}

void AudibleObjectSingleSound::Update() {
    if (!readyToUse || !AudibleObjectEnabled) return;
    if (AudioOnPositionChange) {
        PositionBefore = PositionNow;
        // The pose is refreshed during the delay too, so movement made meanwhile does not add up
        // and trigger a sound afterwards.
        PositionNow = transform()->localPosition();
        if (engine::Vector3::Distance(PositionBefore, PositionNow) > MinDistance && readyForNextSound) play();
    }
    if (AudioOnRotationChange) {
        RotationBefore = RotationNow;
        RotationNow = transform()->localRotation();
        if (engine::Quaternion::Angle(RotationBefore, RotationNow) > MinAngle && readyForNextSound) play();
    }
}

void AudibleObjectSingleSound::play() {
    // Cleared at once, so moving and turning in the same frame gives one sound, not two.
    readyForNextSound = false;
    AudioManager::Instance()->PlayAudioSound(itemName, transform()->position(), parentPosition.get());
    StartRoutine(TimerForNextSound());
}

engine::Routine AudibleObjectSingleSound::TimerForNextSound() {
    co_await engine::WaitForSeconds(delay);
    readyForNextSound = true;
}

}  // namespace game
