/*
 * Turns per-frame movement into the volume of a looping source. Awake prepares the source
 * silently, and GetReady takes the first pose two frames after Start; until then Update does
 * nothing. Each Update then measures the movement, eases VolumeCurrent towards the resulting
 * target and starts the source or schedules its stop.
 */
#include "frontend/audio/audible_object.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "frontend/audio/audio_mixer_manager.h"
#include "frontend/menus/pause_menu_manager.h"

namespace game {

void AudibleObject::Awake() {
    _aSource = GetComponent<engine::AudioSource>();
    if (engine::AudioSource* source = _aSource.get()) {
        source->SetClip(Clip);
        source->SetLoop(true);
        source->SetVolume(0.0f);
        source->SetOutputAudioMixerGroup(AudioMixerManager::Instance()->SoundEffectsMixerGroup());
    }
}

void AudibleObject::Start() { StartRoutine(GetReady()); }

engine::Routine AudibleObject::GetReady() {
    co_await engine::WaitForNextFrame();
    co_await engine::WaitForNextFrame();
    // Both poses start equal, so the first measured frame sees no jump from where the object was
    // placed.
    PositionBefore = PositionNow = transform()->localPosition();
    RotationBefore = RotationNow = transform()->localRotation();
    VolumeTarget = 0.0f;
    VolumeCurrent = 0.0f;
    readyToUse = true;
}

// Moves the stored pose on by one frame, so it must run once per frame. With both options on, the
// louder result wins rather than the sum.
float AudibleObject::motionVolume() {
    float fromPosition = 0.0f;
    float fromRotation = 0.0f;
    if (AudioOnPositionChange) {
        PositionBefore = PositionNow;
        PositionNow = transform()->localPosition();
        const float d = engine::Vector3::Distance(PositionBefore, PositionNow);
        fromPosition = d > MinDistance ? _positionVolumeCurve.Evaluate(d) : 0.0f;
    }
    if (AudioOnRotationChange) {
        RotationBefore = RotationNow;
        RotationNow = transform()->localRotation();
        const float a = engine::Quaternion::Angle(RotationBefore, RotationNow);
        fromRotation = a > MinAngle ? _rotationVolumeCurve.Evaluate(a) : 0.0f;
    }
    return std::max(fromPosition, fromRotation);
}

void AudibleObject::Update() {
    if (!readyToUse) return;
    VolumeTarget = AudibleObjectEnabled ? motionVolume() : 0.0f;
    const float step = VolumeFallOffSpeed * engine::Time::deltaTime();
    // Moves by at most one step and never past the target. With speed 2 and a frame of 0.1 s the
    // step is 0.2: from 0.5 the volume falls to 0.3 for target 0, or rises to 0.7 for target 0.8.
    if (VolumeTarget <= VolumeCurrent)
        VolumeCurrent = std::min(1.0f, std::max(VolumeTarget, VolumeCurrent - step));
    else
        VolumeCurrent = std::max(0.0f, std::min(VolumeTarget, VolumeCurrent + step));
    engine::AudioSource* source = _aSource.get();
    if (!source) return;
    const bool paused = PauseMenuManager::InstanceExists() && PauseMenuManager::Instance()->PauseMenuShowed();
    // Pausing mutes only the source; VolumeCurrent keeps its own course.
    source->SetVolume(paused ? 0.0f : VolumeCurrent * VolumeModificator);
    if (source->volume() > 0.0f && !source->IsPlaying()) {
        StopAllRoutines();
        WaitingToStopAudio = false;
        source->Play();
    } else if (source->volume() == 0.0f && source->IsPlaying() && !WaitingToStopAudio) {
        StopAllRoutines();
        WaitingToStopAudio = false;
        StartRoutine(WaitForStop());
    }
}

// A pending stop is not cancelled by new movement: the source then stops at the end of the second and
// starts again from the beginning of its clip on the next frame, as the scenes are tuned to.
engine::Routine AudibleObject::WaitForStop() {
    WaitingToStopAudio = true;
    co_await WaitingObject;
    if (engine::AudioSource* source = _aSource.get()) source->Stop();
    WaitingToStopAudio = false;
}

}  // namespace game
