/*
 * Checks the engine's clock and its date arithmetic. Dates are moved by whole seconds, forward and
 * back, across the calendar's borders. The clock is then stepped through a runtime's frames and
 * must equal its start plus the whole seconds passed.
 */
#include "engine/clock.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"

namespace {

using engine::Clock;
using engine::DateTime;

TEST(ClockTest, MovingByWholeSecondsCrossesDaysMonthsAndYears) {
    struct Case {
        DateTime from;
        long long seconds;
        DateTime to;
    };
    const Case cases[] = {
        {{2000, 1, 1, 0, 0, 0}, 0, {2000, 1, 1, 0, 0, 0}},
        {{2000, 1, 1, 0, 0, 0}, 61, {2000, 1, 1, 0, 1, 1}},
        {{2000, 1, 1, 23, 59, 59}, 1, {2000, 1, 2, 0, 0, 0}},
        {{2000, 2, 28, 12, 0, 0}, 86400, {2000, 2, 29, 12, 0, 0}},  // 2000 is a leap year
        {{1900, 2, 28, 12, 0, 0}, 86400, {1900, 3, 1, 12, 0, 0}},   // 1900 is not
        {{2024, 12, 31, 23, 59, 30}, 45, {2025, 1, 1, 0, 0, 15}},
        {{2000, 1, 1, 0, 0, 0}, -1, {1999, 12, 31, 23, 59, 59}},
        {{2000, 3, 1, 0, 0, 0}, -86400, {2000, 2, 29, 0, 0, 0}},
        {{2000, 1, 1, 0, 0, 0}, 366LL * 86400, {2001, 1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const DateTime got = c.from.AddSeconds(c.seconds);
        EXPECT_EQ(got, c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day << " + " << c.seconds << " s gives "
                             << got.year << "-" << got.month << "-" << got.day << " " << got.hour << ":" << got.minute
                             << ":" << got.second;
    }
}

// The clock follows the frames' real time from its start, and runs on while the game is paused.
TEST(ClockTest, RunsWithTheFramesRealTimeFromItsStart) {
    engine::Runtime rt;
    EXPECT_EQ(Clock::LocalNow(), Clock::FixedStart);
    rt.SetTimeScale(0.0f);
    // 125 steps of 0.5 s make 62.5 s; the half second is dropped, giving 00:01:02. A half is exact
    // in binary, so the sum gathers no rounding error.
    for (int i = 0; i < 125; ++i) rt.Step(0.5f);
    EXPECT_EQ(Clock::LocalNow(), (DateTime{2000, 1, 1, 0, 1, 2}));

    // A new start keeps the time already passed: 23:59:00 plus the same 62 s crosses into the new
    // year at 00:00:02.
    rt.GetSystem<Clock>().SetStart({2026, 12, 31, 23, 59, 0});
    EXPECT_EQ(Clock::LocalNow(), (DateTime{2027, 1, 1, 0, 0, 2}));
    // At counts from the start, not from now, and 0.99 s is still short of a whole second.
    EXPECT_EQ(rt.GetSystem<Clock>().At(0.99), (DateTime{2026, 12, 31, 23, 59, 0}));
}

TEST(ClockTest, WithoutARuntimeTellsTheFixedStart) { EXPECT_EQ(Clock::LocalNow(), Clock::FixedStart); }

}  // namespace
