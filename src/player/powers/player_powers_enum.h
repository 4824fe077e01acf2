#pragma once

namespace game {

// The active special power.
enum class PlayerPowersEnum : int {
    NoneActivated = 0,
    EchoWaves = 1,
    TimeShiftAnomalyPhase = 2,
    TimeShiftTimeWindowPhase = 3,
    TimeShiftSpheresPhase = 4,
};

}  // namespace game
