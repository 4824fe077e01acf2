#pragma once
// Counts the flushes to disk (fsync) this test program makes while one lives; each is still done. A
// program that uses it calls fsync through the counter (tests/support/flush_counter.cpp stands in for
// the C library's function), others are not touched.

namespace testing_support {

class FlushCounter {
public:
    FlushCounter();
    ~FlushCounter();
    FlushCounter(const FlushCounter&) = delete;
    FlushCounter& operator=(const FlushCounter&) = delete;

    // Flushes since this counter was made.
    int count() const;

private:
    int start_;
};

}  // namespace testing_support
