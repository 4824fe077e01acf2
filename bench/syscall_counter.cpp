/*
 * Defines the C library's file calls in this binary, so that calls bound to these names arrive
 * here, are counted while the flag is on and go on to the real function, whose result is returned
 * unchanged. All threads share the flag and the total. Switching does not reset the total, so a
 * measurement takes the difference of two readings.
 */
#include "syscall_counter.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>

namespace {
// Both are constant-initialised, so a wrapper called from a static initialiser before main already
// finds them valid.
std::atomic<bool> g_counting{false};
std::atomic<std::uint64_t> g_calls{0};

void Count() {
    if (g_counting.load(std::memory_order_relaxed)) g_calls.fetch_add(1, std::memory_order_relaxed);
}

// RTLD_NEXT searches after the object holding this code; calling the function by name would
// re-enter the wrapper without end.
template <typename F> F Next(const char* name) { return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name)); }
}  // namespace

namespace bench {
void SetSyscallCounting(bool on) { g_counting.store(on, std::memory_order_relaxed); }
std::uint64_t SyscallCount() { return g_calls.load(std::memory_order_relaxed); }
}  // namespace bench

extern "C" {
int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    // A mode may be read just when the caller passed one, as O_CREAT requires; otherwise 0 is
    // forwarded.
    const mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(args, int)) : 0;
    va_end(args);
    Count();
    static const auto next = Next<int (*)(const char*, int, ...)>("open");
    return next(path, flags, mode);
}
int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(args, int)) : 0;
    va_end(args);
    Count();
    static const auto next = Next<int (*)(const char*, int, ...)>("open64");
    return next(path, flags, mode);
}
ssize_t write(int fd, const void* bytes, size_t count) {
    Count();
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    return next(fd, bytes, count);
}
int close(int fd) {
    Count();
    static const auto next = Next<int (*)(int)>("close");
    return next(fd);
}
int stat(const char* path, struct stat* out) {
    Count();
    static const auto next = Next<int (*)(const char*, struct stat*)>("stat");
    return next(path, out);
}
int lstat(const char* path, struct stat* out) {
    Count();
    static const auto next = Next<int (*)(const char*, struct stat*)>("lstat");
    return next(path, out);
}
int fstat(int fd, struct stat* out) {
    Count();
    static const auto next = Next<int (*)(int, struct stat*)>("fstat");
    return next(fd, out);
}
}
