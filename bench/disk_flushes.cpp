#include "disk_flushes.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

namespace {
std::atomic<bool> g_flushes{true};
}

namespace bench {
void SetDiskFlushes(bool on) { g_flushes.store(on, std::memory_order_relaxed); }
}  // namespace bench

// Stands in for the C library's fsync in this program.
extern "C" int fsync(int fd) {
    if (!g_flushes.load(std::memory_order_relaxed)) return 0;
    return static_cast<int>(::syscall(SYS_fsync, fd));
}
