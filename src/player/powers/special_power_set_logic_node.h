#pragma once
// Sets the power as a graph's request (never refused by the can-use flags), then follows O1.

#include "logic/logic_node.h"
#include "player/powers/player_powers_enum.h"

namespace game {

class SpecialPowerSetLogicNode : public LogicNode<SpecialPowerSetLogicNode> {
public:
    PlayerPowersEnum PowerSet() const { return _powerSet; }
    void SetPowerSet(PlayerPowersEnum power) { _powerSet = power; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    PlayerPowersEnum _powerSet = PlayerPowersEnum::NoneActivated;
};

}  // namespace game
