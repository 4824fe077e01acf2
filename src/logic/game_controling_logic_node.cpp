/*
 * Decodes a 32-bit flag word into a power and seven on/off switches and writes them to the manager
 * singletons. The low 16 bits serve the start of a timed run and the high 16 bits its end, with
 * one bit layout for both. The start and finish callbacks check whether their half is enabled, the
 * decoder shifts that half down, and one static method hands the result to the managers.
 */
#include "logic/game_controling_logic_node.h"

#include <cstdint>

#include "player/input/input_action_manager.h"
#include "player/powers/player_powers_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stages/stage_manager.h"

namespace game {

// A false argument switches its control off; it does not mean "leave as it is". Only the power has
// such a value, NoChange, so a caller must know the wanted state of all seven switches.
void GameControlingLogicNode::SetGameControl(ControlOverGameInitPower powerToSet, bool EchoPowerActive,
                                             bool TimeShiftActive, bool StageTransitionActive,
                                             bool UseAndShowItemsActive, bool ActionObjectManipulationActive,
                                             bool UseInputClicksInStageActive, bool ManipulateCameraActive) {
    ChangePowerTo(powerToSet);
    PlayerPowersManager* powers = PlayerPowersManager::Instance();
    powers->SetEchoWavesPowerButtonActive(EchoPowerActive);
    powers->SetTimeShiftPowerButtonActive(TimeShiftActive);
    StageManager::Instance()->SetCanTransitionStage(StageTransitionActive);
    InventoryManager::Instance()->SetCanShowAndUseItem(UseAndShowItemsActive);
    InputActionManager::Instance()->SetCanManipulateActionObject(ActionObjectManipulationActive);
    StageManager::Instance()->SetCanUseInputClicksInStage(UseInputClicksInStageActive);
    InputActionManager::Instance()->SetCanManipulteCamera(ManipulateCameraActive);
}

void GameControlingLogicNode::ChangePowerTo(ControlOverGameInitPower power) {
    switch (power) {
        case ControlOverGameInitPower::TimeShiftAnomalyActive:
            PlayerPowersManager::Instance()->ChangePower(PlayerPowersEnum::TimeShiftAnomalyPhase, false);
            break;
        case ControlOverGameInitPower::EchoActive:
            PlayerPowersManager::Instance()->ChangePower(PlayerPowersEnum::EchoWaves, false);
            break;
        case ControlOverGameInitPower::NoPowerActive:
            PlayerPowersManager::Instance()->ChangePower(PlayerPowersEnum::NoneActivated, false);
            break;
        case ControlOverGameInitPower::NoChange:
            break;
    }
}

void GameControlingLogicNode::NodeExecutionStart(float /*timeStart*/, NodeSlotEnum /*signalINFlags*/,
                                                 LogicHandler* /*logic*/) {
    if (NodeDuration() == 0.0f) return;
    // The execute bits are tested on the whole, unshifted word, while the switches are read from
    // the shifted half.
    if (IsSetGameControllingFlag(GameControlingFlagsEnum::ExecuteStart)) ApplyHalfOfFlagWord(0);
}

NodeSlotEnum GameControlingLogicNode::NodeExecutionFinish() {
    if (NodeDuration() != 0.0f && IsSetGameControllingFlag(GameControlingFlagsEnum::ExecuteEnd)) ApplyHalfOfFlagWord(16);
    return NoNodeSlot;
}

void GameControlingLogicNode::ApplyHalfOfFlagWord(int shift) const {
    // Shifting as unsigned fills the top with zeros, so the end half arrives where the S_ bits are
    // tested. The default word 0xFF0087 becomes 0xFF with shift 16 and stays whole with shift 0.
    const std::uint32_t word = std::uint32_t(_gameControllingFlags) >> shift;
    auto isSet = [word](GameControlingFlagsEnum bit) { return (word & std::uint32_t(bit)) != 0; };
    // The first power bit that is set wins.
    ControlOverGameInitPower power = ControlOverGameInitPower::NoChange;
    // The order of the tests is the priority: with the NoPowerActive and EchoActive bits both set,
    // the result is NoPowerActive. With no power bit set, NoChange remains and the current power
    // is kept.
    if (isSet(GameControlingFlagsEnum::S_Pow_NoChange)) {
        power = ControlOverGameInitPower::NoChange;
    } else if (isSet(GameControlingFlagsEnum::S_Pow_NoPowerActive)) {
        power = ControlOverGameInitPower::NoPowerActive;
    } else if (isSet(GameControlingFlagsEnum::S_Pow_EchoActive)) {
        power = ControlOverGameInitPower::EchoActive;
    } else if (isSet(GameControlingFlagsEnum::S_Pow_TimeShiftAnomalyActive)) {
        power = ControlOverGameInitPower::TimeShiftAnomalyActive;
    }
    SetGameControl(power, isSet(GameControlingFlagsEnum::S_EchoPowerActive),
                   isSet(GameControlingFlagsEnum::S_timeShiftActive),
                   isSet(GameControlingFlagsEnum::S_stageTransitionActive),
                   isSet(GameControlingFlagsEnum::S_useAndShowItemsActive),
                   isSet(GameControlingFlagsEnum::S_actionObjectManipulationActive),
                   isSet(GameControlingFlagsEnum::S_useInputClicksInStageActive),
                   isSet(GameControlingFlagsEnum::S_manipulateCameraActive));
}

}  // namespace game
