/*
 * Turns summed frame time into a fraction of a duration, keeping a zero or negative duration out
 * of the division.
 */
#include "puzzles/contract/timed_run.h"

#include <string>

#include "engine/math/mathf.h"
#include "engine/time.h"
#include "foundation/logging.h"

namespace game {

TimedRun::TimedRun(float duration, std::string_view owner) : _duration(duration) {
    if (duration > 0.0f) return;
    // HasStep's time test fails from the start here, so this flag alone grants the step.
    _instantStepLeft = true;
    Logging::LogBugReport(std::string(owner) + ": duration is " + std::to_string(duration) + ", the motion is instant",
                          LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
}

float TimedRun::Step() {
    _elapsed += engine::Time::deltaTime();
    if (_instantStepLeft) {
        _instantStepLeft = false;
        return 1.0f;
    }
    return engine::Mathf::Clamp01(_elapsed / _duration);
}

}  // namespace game
