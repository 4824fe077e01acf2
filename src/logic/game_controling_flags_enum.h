/*
 * Packs two sets of switches into one 32-bit word: bits 0 to 15 serve the node's start and bits 16
 * to 31 its finish. The operators combine, test and clear flags without leaving the enum type.
 */
#pragma once
// The flag word with which a timed node switches the player's controls at its start and its finish.

#include <cstdint>

namespace game {

// The unsigned base type is needed because the top flag uses bit 31.
enum class GameControlingFlagsEnum : std::uint32_t {
    ExecuteStart = 1u << 0,
    S_EchoPowerActive = 1u << 1,
    S_timeShiftActive = 1u << 2,
    S_stageTransitionActive = 1u << 3,
    S_useAndShowItemsActive = 1u << 4,
    S_actionObjectManipulationActive = 1u << 5,
    S_useInputClicksInStageActive = 1u << 6,
    S_manipulateCameraActive = 1u << 7,
    S_reserve2 = 1u << 8,
    S_reserve3 = 1u << 9,
    // The four named power bits follow the order of ControlOverGameInitPower: bit 10 plus its
    // value, so EchoActive, 2, is bit 12. In the finish half the count starts at bit 26.
    S_Pow_NoChange = 1u << 10,
    S_Pow_NoPowerActive = 1u << 11,
    S_Pow_EchoActive = 1u << 12,
    S_Pow_TimeShiftAnomalyActive = 1u << 13,
    S_Pow_reserve1 = 1u << 14,
    S_Pow_reserve2 = 1u << 15,
    // From here each flag is its start counterpart moved up 16 bits: S_EchoPowerActive is 2 and
    // E_EchoPowerActive is 2 * 65536 = 131072. Keep both halves in step when changing one.
    ExecuteEnd = 1u << 16,
    E_EchoPowerActive = 1u << 17,
    E_timeShiftActive = 1u << 18,
    E_stageTransitionActive = 1u << 19,
    E_useAndShowItemsActive = 1u << 20,
    E_actionObjectManipulationActive = 1u << 21,
    E_useInputClicksInStageActive = 1u << 22,
    E_manipulateCamerActive = 1u << 23,
    E_reserve2 = 1u << 24,
    E_reserve3 = 1u << 25,
    E_Pow_NoChange = 1u << 26,
    E_Pow_NoPowerActive = 1u << 27,
    E_Pow_EchoActive = 1u << 28,
    E_Pow_TimeShiftAnomalyActive = 1u << 29,
    E_Pow_reserve1 = 1u << 30,
    E_Pow_reserve2 = 1u << 31,
};

// A scoped enum has no bit operators of its own, hence the casts to the base type and back.
constexpr GameControlingFlagsEnum operator|(GameControlingFlagsEnum a, GameControlingFlagsEnum b) {
    return GameControlingFlagsEnum(std::uint32_t(a) | std::uint32_t(b));
}
// The result is a flag word and does not convert to bool, so a test has to compare it with
// GameControlingFlagsEnum(0).
constexpr GameControlingFlagsEnum operator&(GameControlingFlagsEnum a, GameControlingFlagsEnum b) {
    return GameControlingFlagsEnum(std::uint32_t(a) & std::uint32_t(b));
}
// Sets every bit that was clear, named or not, so it is meant for masking: 3 & ~ExecuteStart
// leaves 2, S_EchoPowerActive alone.
constexpr GameControlingFlagsEnum operator~(GameControlingFlagsEnum a) { return GameControlingFlagsEnum(~std::uint32_t(a)); }

// Power that a set of switches selects.
enum class ControlOverGameInitPower : int { NoChange = 0, NoPowerActive = 1, EchoActive = 2, TimeShiftAnomalyActive = 3 };

}  // namespace game
