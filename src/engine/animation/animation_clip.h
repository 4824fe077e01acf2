#pragma once
// An animation clip as data: its name, its length in seconds and the events placed in it.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data_asset.h"

namespace engine {

// At time seconds into the clip, calls the method named functionName (with intParameter when the
// method takes an int).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    int intParameter = 0;
};

class AnimationClip : public DataAsset {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float lengthSeconds) : DataAsset(std::move(name)) { SetLength(lengthSeconds); }

    float length() const { return length_; }
    void SetLength(float seconds) { length_ = std::max(0.0f, seconds); }
    std::vector<AnimationEvent> events;

private:
    float length_ = 0.0f;
};

}  // namespace engine
