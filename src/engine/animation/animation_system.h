#pragma once
// Advances the enabled animators of a runtime once per frame, after the late updates. An animator with
// nothing to do but let its clocks run (no transition can fire until a parameter changes) sleeps: it
// leaves the frame walk, and its clocks are brought up to date from the log of frame times when it is
// read or changed, by the same additions the frames would have made.

#include <cstdint>
#include <vector>

#include "engine/engine_module.h"

namespace engine {

class Animator;

class AnimationSystem final : public EngineModule {
public:
    // The frame times an animator advances by, one frame's worth.
    struct FrameTimes {
        float scaled;
        float unscaled;
    };

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Render() override;

    // The animators walked each frame (the enabled ones that are not asleep).
    std::size_t awakeCount() const { return animators_.size(); }
    // Frames rendered so far.
    std::uint64_t frame() const { return frame_; }
    // Takes a sleeping animator back into the frame walk.
    void Wake(Animator* animator);
    // Calls f(times) once for each frame after `since` up to now, in order.
    template <typename F> void ForEachFrameSince(std::uint64_t since, F&& f) const {
        std::uint64_t at = logStart_;  // frames before the run
        for (const Run& run : log_) {
            const std::uint64_t from = since > at ? since - at : 0;
            for (std::uint64_t k = from; k < run.count; ++k) f(run.times);
            at += run.count;
        }
    }

private:
    struct Run {
        FrameTimes times;
        std::uint32_t count;
    };
    void LogFrame(FrameTimes times);

    std::vector<Animator*> animators_;  // advanced each frame
    std::vector<Animator*> sleeping_;
    std::vector<Run> log_;  // the frames after logStart_, equal frames in one run
    std::uint64_t logStart_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
