/*
 * Checks that the generator is repeatable from its seed and that its ranges and shapes respect
 * their bounds. Drawing a value advances the generator, so equal results need the same seed and
 * the same order of calls. With the seeds fixed, the statistical checks give the same outcome on
 * every run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/math/random.h"

namespace {

using namespace engine;

// Takes the generator by reference, so the caller's state moves on by count draws.
std::vector<float> Draw(Random& random, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(random.Value());
    return values;
}

TEST(RandomSequence, SameSeedSameSequenceOtherSeedOtherSequence) {
    Random a(1234), b(1234), c(1235);
    const std::vector<float> first = Draw(a, 64);
    EXPECT_EQ(first, Draw(b, 64));
    EXPECT_NE(first, Draw(c, 64));
    a.SetSeed(1234);
    EXPECT_EQ(Draw(a, 64), first);
}

TEST(RandomSequence, KnownValuesStayFixedAcrossPlatforms) {
    // Pinned outputs of the generator: a change here changes every seeded game result.
    Random random(42);
    // Listed in draw order; an extra draw before the loop would shift all three.
    const int expected[] = {870683, 739962, 172395};
    for (int e : expected) EXPECT_EQ(random.Range(0, 1000000), e);
}

TEST(RandomRanges, IntRangeExcludesTheMaximum) {
    Random random(7);
    bool seen[5] = {};
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Range(-2, 3);
        // The assertions stop the test before v + 2 could index outside seen.
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen[v + 2] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    // This width, 4294967295, does not fit in an int, so the span must be computed in a wider or
    // unsigned type.
    const int wide = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

TEST(RandomRanges, FloatRangesIncludeBothEnds) {
    Random random(99);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
        const float u = random.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    // No exact hit on 0 or 1 is demanded, only values this close to both.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomShapes, PointsLieInsideOrOnTheUnitShapes) {
    Random random(5);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(random.InsideUnitSphere().SqrMagnitude(), 1.0f);
        ASSERT_LE(random.InsideUnitCircle().SqrMagnitude(), 1.0f);
        ASSERT_NEAR(random.OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
    }
}

TEST(RandomGlobal, ReseedingTheGlobalSourceRepeatsIt) {
    // The global source is shared by the whole process, so this test leaves it reseeded and eight
    // draws further on.
    Random::Global().SetSeed(77);
    const std::vector<float> first = Draw(Random::Global(), 8);
    Random::Global().SetSeed(77);
    EXPECT_EQ(Draw(Random::Global(), 8), first);
    EXPECT_EQ(&Random::Global(), &Random::Global());
}

}  // namespace
