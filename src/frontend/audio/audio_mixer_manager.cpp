/*
 * Maps sound settings to mixer levels and asks for them to be saved. Each setter stores the value,
 * sends its level to the mixer and then requests a save, so while audio is loading the level still
 * changes but no save follows. Separately, pause menu events switch between two mixer snapshots.
 */
#include "frontend/audio/audio_mixer_manager.h"

#include <algorithm>

#include "frontend/menus/pause_menu_manager.h"
#include "progress/profiles/profile_manager.h"

namespace game {

void AudioMixerManager::Init() {
    MonoSingleton::Init();
    if (PauseMenuManager::InstanceExistsInScene()) {
        pauseMenuChanged_ = PauseMenuManager::Instance()->PauseMenuChangedEvent.Subscribe([this](bool shown) {
            const auto& snapshot = shown ? GamePausedAudioSnapshot : GameAudioSnapshot;
            if (snapshot) snapshot->TransitionTo(SnapShotTransitionTime);
        });
    }
    if (GameAudioSnapshot) GameAudioSnapshot->TransitionTo(0.0f);
}

void AudioMixerManager::OnDestroy() {
    // The handler captures this object, so the subscription must end before the object goes.
    pauseMenuChanged_.Reset();
    MonoSingleton::OnDestroy();
}

float AudioMixerManager::LevelOf(float value) const {
    // The clamp keeps a curve that overshoots within the two limits. With the default linear curve
    // and limits of -80 and 0, a setting of 0.5 gives -80 + 80 * 0.5 = -40.
    const float t = std::clamp(SoundIntensityCurve.Evaluate(value), 0.0f, 1.0f);
    return MinIntensityLevel + (MaxIntensityLevel - MinIntensityLevel) * t;
}

void AudioMixerManager::setLevel(const char* parameter, float value) {
    if (masterMixer) masterMixer->SetFloat(parameter, LevelOf(value));
}

void AudioMixerManager::setMasterVol(MasterSoundEnabled enabled) {
    masterEnabled = enabled;
    setLevel("masterVol", enabled == MasterSoundEnabled::ON ? 1.0f : 0.0f);
    saveSoundSettings();
}

void AudioMixerManager::setAmbientVol(float ambientVol) {
    CurrentAmbientVol = ambientVol;
    setLevel("ambientVol", ambientVol);
    saveSoundSettings();
}

void AudioMixerManager::setMusicVol(float musicVol) {
    CurrentMusicVol = musicVol;
    setLevel("musicVol", musicVol);
    saveSoundSettings();
}

void AudioMixerManager::setSFXVol(float sfxVol) {
    CurrentSFXVol = sfxVol;
    setLevel("sfxVol", sfxVol);
    saveSoundSettings();
}

void AudioMixerManager::saveSoundSettings() {
    if (loadingAudio) return;
    // Drops a delayed save still waiting, so a run of quick changes leaves only the last one
    // pending. It stops every routine on this component, which matters if another is ever added
    // here.
    StopAllRoutines();
    StartRoutine(delayedSave());
    ProfileManager::Instance()->saveProfile();
}

engine::Routine AudioMixerManager::delayedSave() {
    co_await engine::WaitForSeconds(DELAY_SAVE_SETTINGS);
    ProfileManager::Instance()->saveProfile();
}

}  // namespace game
