#pragma once
// Tolerant comparisons for the math tests.

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine_math_test {

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation (q and -q alike).
inline void ExpectSameRotation(engine::Quaternion actual, engine::Quaternion expected, float toleranceDeg = 0.05f) {
    EXPECT_LT(engine::Quaternion::Angle(actual, expected), toleranceDeg)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ")";
}

}  // namespace engine_math_test
