#pragma once
// A simple clip player on an object: clips added by name, one played at a time on scaled time. A
// clip's events call, when its time passes them, the reflected method of that name (with no argument
// or one int) on the components of the player's object.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/component.h"

namespace engine {

class Animation : public Script {
public:
    // Out of the frame walk while no clip plays.
    Animation() { SkipFrameCallback(UpdateCallback, true); }

    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& newName);
    // The default clip, as data: it plays by its name once added under it.
    const std::shared_ptr<AnimationClip>& clip() const { return defaultClip_; }
    void SetClip(std::shared_ptr<AnimationClip> clip) { defaultClip_ = std::move(clip); }
    // Starts the clip from its beginning; false (nothing changes) when no clip has that name.
    bool Play(const std::string& name);
    void Stop();
    bool IsPlaying() const { return playing_ >= 0; }
    // The clip playing now, or empty.
    const std::string& currentClipName() const;

protected:
    void Update() override;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
    };
    void fire(const AnimationEvent& event);
    // The clip playing (-1: none); the frame walk calls Update only while one plays.
    void SetPlaying(int clip);

    std::vector<Entry> clips_;
    std::shared_ptr<AnimationClip> defaultClip_;
    int playing_ = -1;
    float time_ = 0.0f;
};

}  // namespace engine
