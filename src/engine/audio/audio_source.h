#pragma once
// Plays a clip on a scene object. Recorded state: what plays, how loud, looping, paused, where in the
// clip it is, and the mixer group it goes to. Every start and stop is announced, so a headless run can
// show what played.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/component.h"
#include "engine/event.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    enum class Playback { Started, Stopped };

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AudioSource>(*this); }

    // Raised when any source starts (also a restart) and when a playing one stops or is destroyed.
    static Event<const AudioSource&, Playback>& playbackChanged();

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip neither starts nor stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    // Kept in 0..1.
    float volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume); }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { output_ = std::move(group); }

    // From the start of the clip; without a clip nothing plays.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused.
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    // Seconds into the clip: real time played since the start, paused time excluded, wrapped when
    // looping and held at the end otherwise.
    float time() const;

protected:
    void OnDestroy() override;

private:
    float playedSeconds() const;

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> output_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    float played_ = 0.0f;     // seconds played before the last resume
    float resumedAt_ = 0.0f;  // unscaled time of the last start or resume
};

}  // namespace engine
