#pragma once
// Heap allocations made by the benchmark process (operator new is replaced in bench/main.cpp).

#include <cstdint>

namespace bench {
std::uint64_t AllocationCount();
}  // namespace bench
