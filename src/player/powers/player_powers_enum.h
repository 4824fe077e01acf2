/*
 * Numbers the special powers and gives each a trace text. The time shift takes three values, and
 * its usual path is anomaly, spheres, window, which is not their numeric order.
 */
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

// The power as the trace names it.
constexpr const char* PlayerPowerName(PlayerPowersEnum power) {
    switch (power) {
        case PlayerPowersEnum::NoneActivated: return "none";
        case PlayerPowersEnum::EchoWaves: return "echo waves";
        case PlayerPowersEnum::TimeShiftAnomalyPhase: return "time shift anomaly phase";
        case PlayerPowersEnum::TimeShiftTimeWindowPhase: return "time shift window phase";
        case PlayerPowersEnum::TimeShiftSpheresPhase: return "time shift spheres phase";
    }
    // Reached by a number cast to the enum that matches no enumerator.
    return "unknown";
}

}  // namespace game
