#pragma once
// The clock of the puzzles' timed routines: each step adds the frame time to the elapsed time t and
// gives raw = clamp01(t / duration); there is no step once t has reached the duration, so the last
// step uses raw = 1. A duration of 0 or less (an editor slip) makes the motion instant: one step at
// raw = 1, and one bug-report line naming the owner.

#include <string>
#include <string_view>

#include "engine/math/animation_curve.h"
#include "engine/routine.h"

namespace game {

class TimedRun {
public:
    TimedRun(float duration, std::string_view owner);

    bool HasStep() const { return _instantStepLeft || _elapsed < _duration; }
    // Advances by the frame time; the raw fraction of the duration.
    float Step();
    float elapsed() const { return _elapsed; }

private:
    float _duration;
    float _elapsed = 0.0f;
    bool _instantStepLeft = false;
};

// A timed routine: apply(curve(raw)) at once, then once per frame after the frame is drawn, until
// the time is up. Awaited by the routine of its owner, which goes on at the next resumption.
template <typename Apply>
engine::Routine RunTimed(float duration, engine::AnimationCurve curve, Apply apply, std::string owner) {
    TimedRun run(duration, owner);
    while (run.HasStep()) {
        apply(curve.Evaluate(run.Step()));
        co_await engine::WaitForEndOfFrame();
    }
}

}  // namespace game
