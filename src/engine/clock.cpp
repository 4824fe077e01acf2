/*
 * Does calendar arithmetic by way of a day count from 1 January 1970. AddSeconds flattens a date
 * to seconds, adds the offset and splits the sum into days and time of day, and CivilFromDays
 * turns the days back into a date. Clock::At applies this to the start.
 */
#include "engine/clock.h"

#include <cmath>

#include "engine/runtime.h"

namespace engine {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1 January 1970 of a date of the proleptic Gregorian calendar, and back
// (the eras-of-400-years method, exact for every year an int holds).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years run from March here, so that a leap day falls at the end: January and February count
    // to the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 is the number of days before the month: 31 for
    // April, 61 for May.
    const std::int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t z, DateTime& out) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    out.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2));
}

// Rounds down where plain division rounds towards zero. One second before the epoch gives day -1,
// leaving 86399, which is 23:59:59.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    const std::int64_t total = DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second + seconds;
    const std::int64_t days = FloorDiv(total, kSecondsPerDay);
    const std::int64_t ofDay = total - days * kSecondsPerDay;
    DateTime out;
    CivilFromDays(days, out);
    out.hour = static_cast<int>(ofDay / 3600);
    out.minute = static_cast<int>(ofDay / 60 % 60);
    out.second = static_cast<int>(ofDay % 60);
    return out;
}

DateTime Clock::At(double realSeconds) const {
    // The negated comparison also catches NaN, which could not be converted to an integer below.
    if (!(realSeconds > 0.0) || !std::isfinite(realSeconds)) return start_;
    return start_.AddSeconds(static_cast<std::int64_t>(std::floor(realSeconds)));
}

DateTime Clock::LocalNow() {
    if (!Runtime::HasCurrent()) return FixedStart;
    Runtime& runtime = Runtime::Current();
    return runtime.GetSystem<Clock>().At(runtime.realtimeSinceStartup());
}

}  // namespace engine
