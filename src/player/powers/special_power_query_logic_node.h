#pragma once
// Follows O1 when the current power is the queried one, else O2.

#include "logic/logic_node.h"
#include "player/powers/player_powers_enum.h"

namespace game {

class SpecialPowerQueryLogicNode : public LogicNode<SpecialPowerQueryLogicNode, NodeOutputs<2>> {
public:
    PlayerPowersEnum PowerQuery() const { return _powerQuery; }
    void SetPowerQuery(PlayerPowersEnum power) { _powerQuery = power; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    PlayerPowersEnum _powerQuery = PlayerPowersEnum::NoneActivated;
};

}  // namespace game
