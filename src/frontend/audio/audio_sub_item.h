#pragma once
// One clip of an audio item with its own volume and fades.

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace game {

class AudioSubItem {
public:
    static constexpr const char* Unset = "<- Waiting to be set ->";

    AudioSubItem() = default;
    explicit AudioSubItem(std::shared_ptr<engine::AudioClip> clip) : subItemAudioClip(std::move(clip)) {}

    // The clip's name, or "NoAudioSubItem" without a clip.
    std::string ToString() const { return subItemAudioClip ? subItemAudioClip->name() : "NoAudioSubItem"; }

    std::shared_ptr<engine::AudioClip> subItemAudioClip;
    float subItemVolume = 1.0f;
    float subItemFadeIn = 0.0f;
    float subItemFadeOutOnStop = 0.0f;
};

}  // namespace game
