/*
 * Checks curve evaluation against values worked out by hand, at keys, between them and beyond both
 * ends, and then how keys are ordered when added. Between two keys the curve is a cubic shaped by
 * their tangents; outside the keys it holds the nearest end value.
 */
#include <gtest/gtest.h>

#include "engine/math/animation_curve.h"
#include "engine/math/mathf.h"

namespace {

using namespace engine;

TEST(AnimationCurveEvaluate, ValuesAtBetweenAndOutsideKeys) {
    // Slope 2 at both ends of [1, 3] over a rise of 4: the Hermite cubic is the straight line.
    const AnimationCurve line = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 4.0f);
    // Flat tangents at both ends. At t = 0.5, s = 0.25 and 3s² - 2s³ = 0.15625, which times 10
    // gives 1.5625.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 10.0f);
    // Out-tangent 3 over an interval of 2: h10 * dt * 3 at s = 0.5 adds 0.125 * 2 * 3.
    const AnimationCurve tangent({Keyframe{0.0f, 0.0f, 0.0f, 3.0f}, Keyframe{2.0f, 0.0f, 0.0f, 0.0f}});
    // Given out of time order, so the constructor has to sort them. The tangents are left at zero,
    // which makes the middle of an interval the mean: 2 between 1 and 3.
    const AnimationCurve threeKeys({Keyframe{2.0f, 5.0f}, Keyframe{0.0f, 1.0f}, Keyframe{1.0f, 3.0f}});
    struct Case {
        const AnimationCurve* curve;
        float t, expected;
    };
    const Case cases[] = {
        {&line, 1.0f, 0.0f},   {&line, 2.0f, 2.0f},     {&line, 2.5f, 3.0f},      {&line, 3.0f, 4.0f},
        {&line, -5.0f, 0.0f},  {&line, 9.0f, 4.0f},     {&ease, 1.0f, 5.0f},      {&ease, 0.5f, 1.5625f},
        {&ease, 1.5f, 8.4375f}, {&tangent, 1.0f, 0.75f}, {&threeKeys, 0.0f, 1.0f}, {&threeKeys, 1.0f, 3.0f},
        {&threeKeys, 2.0f, 5.0f}, {&threeKeys, 0.5f, 2.0f}, {&threeKeys, 1.5f, 4.0f}, {&threeKeys, 7.0f, 5.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f) << "t = " << c.t;
}

TEST(AnimationCurveEvaluate, DegenerateCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    const AnimationCurve single({Keyframe{4.0f, 7.0f, 1.0f, 1.0f}});
    EXPECT_EQ(single.Evaluate(-10.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(4.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(10.0f), 7.0f);
    // Equal start and end times would mean a slope divided by zero, so the curve has one key.
    EXPECT_EQ(AnimationCurve::Linear(1.0f, 2.0f, 1.0f, 5.0f).length(), 1);
    EXPECT_EQ(AnimationCurve::Constant(0.0f, 1.0f, 0.25f).Evaluate(0.6f), 0.25f);
}

TEST(AnimationCurveEvaluate, InfiniteTangentHoldsTheLeftValue) {
    const AnimationCurve step({Keyframe{0.0f, 1.0f, 0.0f, Mathf::Infinity}, Keyframe{1.0f, 5.0f}, Keyframe{2.0f, 9.0f}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
    EXPECT_NEAR(step.Evaluate(1.5f), 7.0f, 1e-5f);
    // An infinite in-tangent on the right key makes the same step as an infinite out-tangent on
    // the left one.
    const AnimationCurve stepIn({Keyframe{0.0f, 1.0f}, Keyframe{1.0f, 5.0f, Mathf::Infinity, 0.0f}});
    EXPECT_EQ(stepIn.Evaluate(0.5f), 1.0f);
}

TEST(AnimationCurveKeys, AddKeyKeepsTimeOrderAndRejectsDuplicates) {
    AnimationCurve curve;
    // AddKey returns the index where the key ended up, so time 0 added second also gets 0. A time
    // already present gives -1 and leaves the old value, 20, in place.
    EXPECT_EQ(curve.AddKey({1.0f, 10.0f}), 0);
    EXPECT_EQ(curve.AddKey({0.0f, 0.0f}), 0);
    EXPECT_EQ(curve.AddKey({0.5f, 20.0f}), 1);
    EXPECT_EQ(curve.AddKey({0.5f, 99.0f}), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[1].value, 20.0f);
    EXPECT_EQ(curve.keys()[2].time, 1.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 20.0f);
}

TEST(AnimationCurveKeys, LinearZeroToOneIsTheIdentityOnTheUnitRange) {
    const AnimationCurve curve = AnimationCurve::LinearZeroToOne();
    for (float t : {0.0f, 0.1f, 0.33f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(curve.Evaluate(t), t, 1e-6f);
    EXPECT_EQ(curve.Evaluate(1.5f), 1.0f);
    EXPECT_EQ(curve.Evaluate(-0.5f), 0.0f);
}

}  // namespace
