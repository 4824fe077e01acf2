#pragma once
// A short-lived sound object made from a template: it fades itself in and out and marks itself
// finished; the audio manager removes finished objects.

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class AudioObject : public engine::Script {
public:
    AudioObject() = default;
    AudioObject(const AudioObject& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AudioObject>(*this); }

    void StartAudio(const std::shared_ptr<engine::AudioClip>& audioClip, const std::string& audioItemName,
                    float itemVolume, float subItemVolume, bool loop, bool stopWhenSceneLoads, float fadeInTime,
                    float fadeOutOnStopTime);
    // Fades out and marks the object finished.
    void EndAudio();
    // The same, then destroys the object.
    void EndAudioAndDestroy();
    void Pause();
    void UnPause();
    float GetCurrentVolume() const;
    void RefreshAudioSourceVolume();

    const std::string& AudioItemName() const { return _audioItemName; }
    bool AudioFinished() const { return _audioFinished; }
    float FadeInTime() const { return _FadeInTime; }
    float FadeOutOnStopTime() const { return _FadeOutOnStopTime; }
    engine::AudioSource* ObjectAudioSource();

    bool UseUnscaledTime = false;
    bool Is3DAmbientSound = false;

protected:
    void Awake() override;

private:
    engine::Routine FadeIn();
    engine::Routine EndWithFadeOut(bool destroyOnEnd);
    engine::Routine DeathTimer(float clipLength);
    float frameTime() const;

    std::string _audioItemName;
    bool _audioFinished = false;
    float _ItemVolume = 1.0f;
    float _SubItemVolume = 1.0f;
    float _fadeVolModificator = 1.0f;
    float _FadeInTime = 0.0f;
    float _FadeOutOnStopTime = 0.0f;
    engine::Ref<engine::AudioSource> _objectAudioSource;
};

}  // namespace game
