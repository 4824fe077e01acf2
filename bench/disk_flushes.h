#pragma once
// Takes the flushes to disk out of what a benchmark measures: while they are off, every fsync of this
// program (the engine's saves and the atomic minimum alike) returns at once, so that the rest, the
// CPU's part and the other system calls, is compared alone.

namespace bench {

void SetDiskFlushes(bool on);

// Off for the life of the scope.
class NoDiskFlushes {
public:
    NoDiskFlushes() { SetDiskFlushes(false); }
    ~NoDiskFlushes() { SetDiskFlushes(true); }
    NoDiskFlushes(const NoDiskFlushes&) = delete;
    NoDiskFlushes& operator=(const NoDiskFlushes&) = delete;
};

}  // namespace bench
