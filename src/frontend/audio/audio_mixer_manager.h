#pragma once
// The player's sound settings: the master switch and the ambient, music and effects volumes.

#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/event.h"
#include "engine/math/animation_curve.h"
#include "engine/routine.h"
#include "foundation/mono_singleton.h"

namespace game {

class AudioMixerManager : public MonoSingleton<AudioMixerManager> {
public:
    enum class MasterSoundEnabled { OFF = 0, ON = 1 };

    static constexpr float DELAY_SAVE_SETTINGS = 0.2f;

    void setMasterVol(MasterSoundEnabled enabled);
    void setAmbientVol(float ambientVol);
    void setMusicVol(float musicVol);
    void setSFXVol(float sfxVol);
    bool getMasterVol() const { return masterEnabled == MasterSoundEnabled::ON; }
    float getAmbientVol() const { return CurrentAmbientVol; }
    float getMusicVol() const { return CurrentMusicVol; }
    float getSFXVol() const { return CurrentSFXVol; }

    bool LoadingAudio() const { return loadingAudio; }
    void SetLoadingAudio(bool value) { loadingAudio = value; }

    // Saves the profile list now and once more after a short delay; nothing while loading.
    void saveSoundSettings();

    // The mixer level in decibels of a setting between 0 and 1.
    float LevelOf(float value) const;

    // The output group of the movement sounds of mechanisms.
    const std::shared_ptr<engine::AudioMixerGroup>& SoundEffectsMixerGroup() const { return soundEffectsMixerGroup; }

    // Scene settings.
    std::shared_ptr<engine::AudioMixer> masterMixer;
    std::shared_ptr<engine::AudioMixerGroup> soundEffectsMixerGroup;
    engine::AnimationCurve SoundIntensityCurve = engine::AnimationCurve::LinearZeroToOne();
    float MaxIntensityLevel = 0.0f;
    float MinIntensityLevel = -80.0f;
    std::shared_ptr<engine::AudioMixerSnapshot> GameAudioSnapshot;
    std::shared_ptr<engine::AudioMixerSnapshot> GamePausedAudioSnapshot;
    float SnapShotTransitionTime = 0.2f;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    engine::Routine delayedSave();
    void setLevel(const char* parameter, float value);

    MasterSoundEnabled masterEnabled = MasterSoundEnabled::ON;
    float CurrentSFXVol = 1.0f;
    float CurrentMusicVol = 1.0f;
    float CurrentAmbientVol = 1.0f;
    bool loadingAudio = false;
    engine::Subscription pauseMenuChanged_;
};

}  // namespace game
