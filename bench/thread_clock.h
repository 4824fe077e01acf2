#pragma once
// The CPU time of the calling thread, as a std::chrono clock. The ratios of the benchmarks are taken on
// it, so that on a machine shared with other work the time the thread was waiting for a core is not
// counted as the cost of what it measures.

#include <chrono>
#include <ctime>

namespace bench {

struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadClock>;
    static constexpr bool is_steady = true;
    static time_point now() noexcept {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(static_cast<rep>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec));
    }
};

}  // namespace bench
