#pragma once
// Output slot of a finished node, or input slot that a transition enters.

namespace game {

enum class NodeSlotEnum : int { S1 = 1, S2 = 2, S3 = 3, S4 = 4 };

// A finish result that follows no output slot.
inline constexpr NodeSlotEnum NoNodeSlot = NodeSlotEnum{0};

}  // namespace game
