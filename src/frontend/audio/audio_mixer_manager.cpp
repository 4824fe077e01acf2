#include "frontend/audio/audio_mixer_manager.h"

#include "progress/profiles/profile_manager.h"

namespace game {

void AudioMixerManager::setMasterVol(MasterSoundEnabled enabled) {
    masterEnabled = enabled;
    saveSoundSettings();
}

void AudioMixerManager::setAmbientVol(float ambientVol) {
    CurrentAmbientVol = ambientVol;
    saveSoundSettings();
}

void AudioMixerManager::setMusicVol(float musicVol) {
    CurrentMusicVol = musicVol;
    saveSoundSettings();
}

void AudioMixerManager::setSFXVol(float sfxVol) {
    CurrentSFXVol = sfxVol;
    saveSoundSettings();
}

void AudioMixerManager::saveSoundSettings() {
    if (loadingAudio) return;
    StopAllCoroutines();
    StartCoroutine(delayedSave());
    ProfileManager::Instance()->saveProfile();
}

engine::Routine AudioMixerManager::delayedSave() {
    co_await engine::WaitForSeconds(DELAY_SAVE_SETTINGS);
    ProfileManager::Instance()->saveProfile();
}

}  // namespace game
