/*
 * Keeps playback as clock arithmetic instead of advancing each frame: played_ banks the seconds
 * before the last resume, and unscaled time since resumedAt_ is added while running. Starts and
 * stops go out through one event shared by all sources.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/time.h"

namespace engine {

// Copies settings only: the copy starts stopped, at position zero, even when the original is
// playing.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), clip_(other.clip_), output_(other.output_), volume_(other.volume_), loop_(other.loop_) {}

Event<const AudioSource&, AudioSource::Playback>& AudioSource::playbackChanged() {
    static Event<const AudioSource&, Playback> event;
    return event;
}

void AudioSource::Play() {
    paused_ = false;
    played_ = 0.0f;
    resumedAt_ = Time::unscaledTime();
    playing_ = clip_ != nullptr;
    if (playing_) playbackChanged().Raise(*this, Playback::Started);
}

void AudioSource::Stop() {
    const bool was = playing_;
    playing_ = false;
    paused_ = false;
    played_ = 0.0f;
    // Raised after the fields are reset, so a listener sees a stopped source; stopping an idle
    // source raises nothing.
    if (was) playbackChanged().Raise(*this, Playback::Stopped);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    // Banked before paused_ is set, because playedSeconds() leaves out the running stretch once
    // paused.
    played_ = playedSeconds();
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    resumedAt_ = Time::unscaledTime();
}

float AudioSource::playedSeconds() const {
    if (!playing_) return 0.0f;
    return paused_ ? played_ : played_ + (Time::unscaledTime() - resumedAt_);
}

float AudioSource::time() const {
    const float length = clip_ ? clip_->length() : 0.0f;
    if (length <= 0.0f) return 0.0f;
    const float t = playedSeconds();
    // After 5 seconds of a 2 second clip, a looping source reads 1 and any other reads 2.
    return loop_ ? std::fmod(t, length) : (t < length ? t : length);
}

void AudioSource::OnDestroy() {
    if (playing_) {
        playing_ = false;
        playbackChanged().Raise(*this, Playback::Stopped);
    }
}

}  // namespace engine
