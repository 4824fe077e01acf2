#pragma once
// Plays a clip on a scene object. Recorded state: what plays, how loud, looping, paused.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AudioSource>(*this); }

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    // Kept in 0..1.
    float volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume); }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    void Play() {
        playing_ = clip_ != nullptr;
        paused_ = false;
    }
    void Stop() {
        playing_ = false;
        paused_ = false;
    }
    void Pause() { paused_ = playing_; }
    void UnPause() { paused_ = false; }
    // Playing and not paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }

private:
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
