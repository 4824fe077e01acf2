/*
 * Pins the scalar helpers: angles, wrapping, rounding, interpolation, comparison and noise. Most
 * tests run a table of inputs through one or more functions, and the failure message prints the
 * input. Exact comparison is used where the result has to be the very value, a tolerance where
 * rounding may creep in.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/math/mathf.h"

namespace {

using namespace engine;

TEST(MathfAngles, DeltaAngleTakesTheShortWayRound) {
    struct Case {
        float current, target, expected;
    };
    // Results lie above -180 and up to 180, so both half turns, to 180 and to -180, come out as
    // +180. Whole turns drop out: 90 to 450 is 0.
    const Case cases[] = {{0, 90, 90},     {350, 10, 20},   {10, 350, -20},  {0, 180, 180},
                          {0, -180, 180},  {720, 45, 45},   {-30, 30, 60},   {90, 450, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f) << c.current << " -> " << c.target;
    }
}

TEST(MathfAngles, MoveTowardsAngleStepsAcrossTheWrap) {
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f, 1e-4f);
    // Within reach it lands on the target as given, not on an equivalent angle.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    // The result is not wrapped back below 360: 350 + 20 * 0.5 = 360. A t of 2 is clamped to 1 and
    // gives 370.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f, 1e-4f);
}

TEST(MathfWrap, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat keeps negative input in range: -0.5 with length 2 becomes 1.5. PingPong has a period
    // of twice the length, so 2.5 is 0.5 past the turn and gives 1.5.
    const Case cases[] = {{0.5f, 2, 0.5f, 0.5f}, {2.5f, 2, 0.5f, 1.5f}, {-0.5f, 2, 1.5f, 0.5f},
                          {4.0f, 2, 0.0f, 0.0f}, {3.0f, 2, 1.0f, 1.0f}, {-3.0f, 2, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
    }
}

TEST(MathfRounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float f;
        int round, floor, ceil;
    };
    const Case cases[] = {{0.5f, 0, 0, 1},   {1.5f, 2, 1, 2},   {2.5f, 2, 2, 3},    {-0.5f, 0, -1, 0},
                          {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {2.4999f, 2, 2, 3}, {2.5001f, 3, 2, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.f), c.round) << c.f;
        // Rounding -0.5 may yield negative zero, which still compares equal to 0.
        EXPECT_EQ(Mathf::Round(c.f), static_cast<float>(c.round)) << c.f;
        EXPECT_EQ(Mathf::FloorToInt(c.f), c.floor) << c.f;
        EXPECT_EQ(Mathf::CeilToInt(c.f), c.ceil) << c.f;
    }
}

TEST(MathfRounding, OutOfRangeValuesSaturateInsteadOfOverflowing) {
    // Converting an out-of-range float or a NaN to int is undefined in C++, so the limits must be
    // handled before the cast. NaN counts as INT_MIN.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(std::nanf("")), INT_MIN);
}

TEST(MathfInterpolation, LerpInverseLerpAndMoveTowards) {
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends give 0 instead of a division by zero.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
    EXPECT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    // 0.25 * 0.25 * (3 - 2 * 0.25) = 0.15625, times the span of 10.
    EXPECT_NEAR(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f, 1e-5f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
}

TEST(MathfCompare, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The gap of 0.5 is the same relative size, 5e-7, as the one accepted at 1.0.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfNoise, PerlinIsDeterministicSmoothAndInRange) {
    // Start values are swapped so that the samples themselves set both bounds.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        const float x = static_cast<float>(i) * 0.173f - 300.0f;
        const float y = static_cast<float>(i % 61) * 0.291f;
        const float n = Mathf::PerlinNoise(x, y);
        EXPECT_EQ(n, Mathf::PerlinNoise(x, y));
        EXPECT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), n, 0.01f);
        lo = Mathf::Min(lo, n);
        hi = Mathf::Max(hi, n);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_GT(hi - lo, 0.5f);  // it actually varies
    // NaN differs from itself, so this also fails if huge coordinates produce one.
    EXPECT_EQ(Mathf::PerlinNoise(1e30f, -1e30f), Mathf::PerlinNoise(1e30f, -1e30f));
    EXPECT_EQ(Mathf::PerlinNoise(Mathf::Infinity, 0.0f), 0.5f);
}

}  // namespace
