#pragma once
// The calendar date and time the game tells, in the player's local time (report and log lines). The
// engine never reads the system clock: the runtime's owner sets the start (a device build's outer loop
// from the system clock), and the clock runs on with the real time of the frames. The headless player
// and tests keep the fixed start, so what they write is the same on every machine, in every time zone
// and at every hour.

#include <cstdint>

#include "engine/engine_module.h"

namespace engine {

struct DateTime {
    int year = 2000;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the month's length
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
    // This date and time moved by whole seconds (negative: back), across days, months and years.
    DateTime AddSeconds(std::int64_t seconds) const;
};

class Clock final : public EngineModule {
public:
    // Midnight starting 1 January 2000.
    static constexpr DateTime FixedStart{};

    // The current runtime's date and time; the fixed start while no runtime exists.
    static DateTime LocalNow();

    const DateTime& start() const { return start_; }
    void SetStart(const DateTime& start) { start_ = start; }
    // The start moved by the whole seconds of realSeconds (the real time since start-up).
    DateTime At(double realSeconds) const;

private:
    DateTime start_ = FixedStart;
};

}  // namespace engine
