#pragma once
// A sound as data: its name and length.

#include "engine/data_asset.h"

namespace engine {

class AudioClip : public DataAsset {
public:
    AudioClip() = default;
    AudioClip(std::string name, float lengthSeconds) : DataAsset(std::move(name)), length_(lengthSeconds) {}

    float length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds > 0.0f ? seconds : 0.0f; }

private:
    float length_ = 0.0f;
};

}  // namespace engine
