#pragma once
// The interface zones under a pointer, and the zone kinds.

namespace game {

// Flags; Game is always set, any other bit means the pointer is over the interface.
enum class GameZoneType : int {
    Game = 1,
    InventorySlot = 2,
    PowerButton = 4,
    InventoryBackButton = 8,
    PauseButton = 16,
    PausePanel = 32,
    HintButton = 64,
    TimeShiftSlider = 128,
};

struct ZoneFlagsWrap {
    int ZoneFlags = 0;

    constexpr ZoneFlagsWrap() = default;
    constexpr explicit ZoneFlagsWrap(int flags) : ZoneFlags(flags) {}

    constexpr bool ContainsZone(GameZoneType zone) const {
        return (ZoneFlags & static_cast<int>(zone)) == static_cast<int>(zone);
    }
    // Any zone besides Game: the pointer is over the interface.
    constexpr bool ContainsUIZone() const { return ZoneFlags > 1; }
};

}  // namespace game
