/*
 * Checks how a gradient turns a time into a colour, in blended and fixed mode. The fixture gives
 * its colour keys out of time order, so the expected values hold only if sampling goes by time.
 * Past the outer keys the end values are held.
 */
#include <gtest/gtest.h>

#include "engine/math/gradient.h"

namespace {

using namespace engine;

void ExpectNearColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

class GradientTest : public ::testing::Test {
protected:
    GradientTest() {
        // Colour and alpha keys at different times: each channel list is sampled on its own.
        gradient.SetKeys({{Color::Blue(), 0.8f}, {Color::Red(), 0.2f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    }
    Gradient gradient;
};

TEST_F(GradientTest, BlendInterpolatesColourAndAlphaSeparately) {
    struct Case {
        float t;
        Color expected;
    };
    // At 0.65 the colour is (0.65 - 0.2) / 0.6 = 0.75 of the way from red to blue, while alpha has
    // been 0 since 0.5.
    const Case cases[] = {
        {-1.0f, {1, 0, 0, 1}},  {0.0f, {1, 0, 0, 1}},      {0.2f, {1, 0, 0, 0.6f}}, {0.5f, {0.5f, 0, 0.5f, 0}},
        {0.65f, {0.25f, 0, 0.75f, 0}}, {0.8f, {0, 0, 1, 0}}, {1.0f, {0, 0, 1, 0}},    {3.0f, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectNearColor(gradient.Evaluate(c.t), c.expected);
    }
}

TEST_F(GradientTest, FixedHoldsEachKeyUpToItsTime) {
    gradient.SetMode(GradientMode::Fixed);
    ExpectNearColor(gradient.Evaluate(0.0f), {1, 0, 0, 1});
    // Fixed mode takes the next key at or after t. At 0.1 that is red (0.2) and alpha 0 (0.5); 0.2
    // still counts as red.
    ExpectNearColor(gradient.Evaluate(0.1f), {1, 0, 0, 0});
    ExpectNearColor(gradient.Evaluate(0.2f), {1, 0, 0, 0});
    ExpectNearColor(gradient.Evaluate(0.21f), {0, 0, 1, 0});
    ExpectNearColor(gradient.Evaluate(0.9f), {0, 0, 1, 0});
}

TEST(GradientDefaults, DefaultIsOpaqueWhiteAndEmptyListsFallBack) {
    Gradient gradient;
    ExpectNearColor(gradient.Evaluate(0.4f), Color::White());
    gradient.SetKeys({}, {});
    ExpectNearColor(gradient.Evaluate(0.4f), Color::White());
    // With no alpha keys the colour stays opaque, and one key covers the whole range.
    gradient.SetKeys({{Color::Green(), 0.5f}}, {});
    ExpectNearColor(gradient.Evaluate(0.0f), Color::Green());
    ExpectNearColor(gradient.Evaluate(1.0f), Color::Green());
}

}  // namespace
