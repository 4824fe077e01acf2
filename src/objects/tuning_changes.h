#pragma once
// Counts the changes made to the assets a resting one-axis animator reads (snap ranges and movement
// tuning, both shared between animators), so that a resting animator notices one at its next frame
// without every asset knowing who reads it.

#include <cstdint>

namespace game {

class TuningChanges {
public:
    static std::uint64_t Count() { return _count; }
    static void Note() { ++_count; }

private:
    static inline std::uint64_t _count = 0;
};

}  // namespace game
