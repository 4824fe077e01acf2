#pragma once
// A sound mixer as data: exposed parameters in decibels and snapshots it blends to. Recorded state
// that tests read; nothing is mixed.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/data_asset.h"

namespace engine {

class AudioMixerSnapshot;

class AudioMixer : public DataAsset {
public:
    // False for a parameter the mixer does not expose.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    void ExposeParameter(std::string name, float value = 0.0f) { parameters_[std::move(name)] = value; }

    // The snapshot last blended to, and the blend time it was given.
    const AudioMixerSnapshot* currentSnapshot() const { return current_; }
    float lastTransitionTime() const { return transitionTime_; }

private:
    friend class AudioMixerSnapshot;
    std::unordered_map<std::string, float> parameters_;
    const AudioMixerSnapshot* current_ = nullptr;
    float transitionTime_ = 0.0f;
};

// An output group of a mixer that sources send their sound to.
class AudioMixerGroup : public DataAsset {
public:
    explicit AudioMixerGroup(std::shared_ptr<AudioMixer> mixer = nullptr) : mixer_(std::move(mixer)) {}
    const std::shared_ptr<AudioMixer>& audioMixer() const { return mixer_; }

private:
    std::shared_ptr<AudioMixer> mixer_;
};

class AudioMixerSnapshot : public DataAsset {
public:
    explicit AudioMixerSnapshot(std::shared_ptr<AudioMixer> mixer = nullptr) : mixer_(std::move(mixer)) {}
    void TransitionTo(float timeToReach) {
        if (!mixer_) return;
        mixer_->current_ = this;
        mixer_->transitionTime_ = timeToReach;
    }

private:
    std::shared_ptr<AudioMixer> mixer_;
};

inline bool AudioMixer::SetFloat(std::string_view name, float value) {
    const auto it = parameters_.find(std::string(name));
    if (it == parameters_.end()) return false;
    it->second = value;
    return true;
}

inline bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const auto it = parameters_.find(std::string(name));
    if (it == parameters_.end()) return false;
    value = it->second;
    return true;
}

}  // namespace engine
