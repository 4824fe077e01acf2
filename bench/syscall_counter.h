#pragma once
// Counts the file system calls this program makes while counting is on: open, write, close and the
// stat family, through the C library (the benchmark binary stands in for those functions).

#include <cstdint>

namespace bench {

void SetSyscallCounting(bool on);
std::uint64_t SyscallCount();

}  // namespace bench
