#pragma once
// Two operations timed in turns, the order swapped every round, compared by their medians: a disk
// stall or a preemption lands in a few samples and moves neither median, and neither side always goes
// first (after the other one's write). Each sample is taken on the wall clock and on the thread's CPU
// clock (the processor's work, the kernel's part included, without the waits for the disk).

#include <time.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "median.h"

namespace bench {

class PairedTimes {
public:
    // One round: first and second each once, in turns.
    template <typename First, typename Second>
    void Round(First&& first, Second&& second) {
        if (rounds_++ % 2 == 0) {
            first_.Take(first);
            second_.Take(second);
        } else {
            second_.Take(second);
            first_.Take(first);
        }
    }

    double FirstMicroseconds() const { return Median(first_.wall) * 1e6; }
    double SecondMicroseconds() const { return Median(second_.wall) * 1e6; }
    double Ratio() const { return Median(first_.wall) / Median(second_.wall); }
    double CpuRatio() const { return Median(first_.cpu) / Median(second_.cpu); }

private:
    struct Samples {
        std::vector<double> wall;
        std::vector<double> cpu;

        template <typename Operation>
        void Take(Operation& operation) {
            const auto wallStart = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuSeconds();
            operation();
            cpu.push_back(ThreadCpuSeconds() - cpuStart);
            wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
        }
    };

    static double ThreadCpuSeconds() {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    Samples first_;
    Samples second_;
    std::size_t rounds_ = 0;
};

}  // namespace bench
