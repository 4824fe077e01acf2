/*
 * Checks conversion between float and byte colours, and colour arithmetic, which works on alpha as
 * on the other channels and does not clamp its results.
 */
#include <gtest/gtest.h>

#include "engine/math/color.h"

namespace {

using namespace engine;

TEST(ColorBytes, FloatToByteClampsAndRoundsHalfToEven) {
    struct Case {
        float in;
        std::uint8_t out;
    };
    // 0.5 * 255 = 127.5 rounds to 128 (even); 0.3 * 255 = 76.5 rounds to 76 (even).
    const Case cases[] = {{0.0f, 0}, {1.0f, 255}, {-0.5f, 0}, {2.0f, 255}, {0.5f, 128}, {0.3f, 76}, {0.2f, 51}};
    for (const Case& c : cases) {
        const Color32 b(Color(c.in, c.in, c.in, c.in));
        EXPECT_EQ(b.r, c.out) << c.in;
        EXPECT_EQ(b.a, c.out) << c.in;
    }
    const Color back = static_cast<Color>(Color32(255, 0, 51, 128));
    // Bytes are divided by 255: 51 gives 0.2, but 128 gives slightly more than the 0.5 that rounds
    // to it.
    EXPECT_EQ(back, Color(1.0f, 0.0f, 0.2f, 128.0f / 255.0f));
    EXPECT_EQ(Color32(Color::Yellow()), Color32(255, 235, 4, 255));
}

TEST(ColorMath, LerpAndArithmetic) {
    // Lerp limits the factor 2 to 1 and stops at white; LerpUnclamped goes on to 2 * 0.5 = 1.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
    EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color(0.5f, 0.5f, 0.5f, 0.5f), 2.0f), Color(1, 1, 1, 1));
    // Both alphas are 1 and add up to 2.
    EXPECT_EQ(Color::Red() + Color::Blue(), Color(1, 0, 1, 2));
    EXPECT_EQ(Color::Grey() * 2.0f, Color(1, 1, 1, 2));
    EXPECT_EQ(Color(0.5f, 1, 1, 1) * Color(0.5f, 0.5f, 0, 1), Color(0.25f, 0.5f, 0, 1));
    EXPECT_EQ(Color::Gray(), Color::Grey());
    EXPECT_EQ(Color(1, 2, 3).a, 1.0f);
}

}  // namespace
