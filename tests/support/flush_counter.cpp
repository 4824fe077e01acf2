#include "support/flush_counter.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

namespace {
std::atomic<int> g_flushes{0};
std::atomic<int> g_counters{0};
}  // namespace

namespace testing_support {

FlushCounter::FlushCounter() : start_(g_flushes.load()) { ++g_counters; }
FlushCounter::~FlushCounter() { --g_counters; }
int FlushCounter::count() const { return g_flushes.load() - start_; }

}  // namespace testing_support

// Linked in only with FlushCounter: stands in for the C library's fsync in that program.
extern "C" int fsync(int fd) {
    if (g_counters.load() > 0) ++g_flushes;
    return static_cast<int>(::syscall(SYS_fsync, fd));
}
