/*
 * Carries out four graph nodes that reach the player's powers through the PlayerPowersManager
 * singleton. Each runs the shared base finish first, then reads or changes the manager, and
 * returns the slot the graph follows next. Only the query node branches; the others leave by S1
 * whatever the manager did with the request.
 */
#include "player/powers/available_powers_logic_node.h"
#include "player/powers/player_powers_manager.h"
#include "player/powers/set_power_arrow_delay_logic_node.h"
#include "player/powers/special_power_query_logic_node.h"
#include "player/powers/special_power_set_logic_node.h"

namespace game {

NodeSlotEnum SpecialPowerSetLogicNode::NodeExecutionFinish() {
    GameControlingLogicNode::NodeExecutionFinish();
    PlayerPowersManager::Instance()->ChangePower(_powerSet, false);
    return NodeSlotEnum::S1;
}

NodeSlotEnum SpecialPowerQueryLogicNode::NodeExecutionFinish() {
    GameControlingLogicNode::NodeExecutionFinish();
    return PlayerPowersManager::Instance()->CurrentPower() == _powerQuery ? NodeSlotEnum::S1 : NodeSlotEnum::S2;
}

NodeSlotEnum AvailablePowersLogicNode::NodeExecutionFinish() {
    GameControlingLogicNode::NodeExecutionFinish();
    PlayerPowersManager* powers = PlayerPowersManager::Instance();
    // Raised before the three setters run, so a handler called during the raise still reads the
    // old flags from the manager and should go by the value passed.
    powers->callEventspecialPowersEnabled(_canUseEchoWavesPowers || _canUseTimeShiftPowers || _canUseArmGlowPowers);
    powers->SetCanUseEchoWaves(_canUseEchoWavesPowers);
    powers->SetCanUseTimeShift(_canUseTimeShiftPowers);
    powers->SetCanUseArmGlove(_canUseArmGlowPowers);
    return NodeSlotEnum::S1;
}

NodeSlotEnum SetPowerArrowDelayLogicNode::NodeExecutionFinish() {
    GameControlingLogicNode::NodeExecutionFinish();
    PlayerPowersManager* powers = PlayerPowersManager::Instance();
    if (_powerArrow == PowerArrowType::Up) {
        powers->SetPowerArrowUpDelay(_value);
    } else {
        powers->SetPowerArrowDownDelay(_value);
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
