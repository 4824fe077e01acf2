/*
 * Pushes the node's stored settings into the input, inventory, stage and power managers when the
 * node finishes, then continues at S1. The work sits in the finish step, so a node dropped before
 * finishing changes no switch.
 */
#include "logic/nodes/control_over_game_logic_node.h"

#include "player/input/input_action_manager.h"
#include "player/powers/player_powers_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stages/stage_manager.h"

namespace game {

NodeSlotEnum ControlOverGameLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    ChangePowerTo(_initPower);
    InputActionManager::Instance()->SetCanManipulateActionObject(_actionObjectManipulationActive);
    // Every setter gets the stored value, true or false, so a setting left at false is written as
    // false and not skipped.
    InventoryManager::Instance()->SetCanShowAndUseItem(_useAndShowItemsActive);
    StageManager::Instance()->SetCanTransitionStage(_stageTransitionActive);
    StageManager::Instance()->SetCanUseInputClicksInStage(_useInputClicksInStageActive);
    PlayerPowersManager::Instance()->SetTimeShiftPowerButtonActive(_timeShiftActive);
    PlayerPowersManager::Instance()->SetEchoWavesPowerButtonActive(_echoPowerActive);
    InputActionManager::Instance()->SetCanManipulteCamera(_manipulateCameraActive);
    return NodeSlotEnum::S1;
}

}  // namespace game
