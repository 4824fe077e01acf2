#pragma once
// An animation clip as data: its name and its length in seconds.

#include <algorithm>
#include <string>

#include "engine/data_asset.h"

namespace engine {

class AnimationClip : public DataAsset {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float lengthSeconds) : DataAsset(std::move(name)) { SetLength(lengthSeconds); }

    float length() const { return length_; }
    void SetLength(float seconds) { length_ = std::max(0.0f, seconds); }

private:
    float length_ = 0.0f;
};

}  // namespace engine
