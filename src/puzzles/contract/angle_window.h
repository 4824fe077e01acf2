#pragma once
// Angle windows of the puzzles that test turned parts: a rotation lies in the window of an angle when
// the two are at most `halfWidth` degrees apart around the circle, both ends included.

#include <cmath>

#include "engine/math/mathf.h"

namespace game {

// The rotation brought into [0, 360).
inline float NormalizedAngle(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    return r >= 360.0f ? 0.0f : r;
}

inline bool IsInAngleWindow(float rotation, float angle, float halfWidth = 10.0f) {
    return std::fabs(engine::Mathf::DeltaAngle(NormalizedAngle(rotation), NormalizedAngle(angle))) <= halfWidth;
}

}  // namespace game
