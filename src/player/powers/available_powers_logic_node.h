#pragma once
// Says which powers the player may use: raises the manager's special-powers event (true when any of
// the three is allowed), then sets echo waves, time shift and arm glove in that order.

#include "logic/logic_node.h"

namespace game {

class AvailablePowersLogicNode : public LogicNode<AvailablePowersLogicNode> {
public:
    bool CanUseEchoWavesPowers() const { return _canUseEchoWavesPowers; }
    void SetCanUseEchoWavesPowers(bool value) { _canUseEchoWavesPowers = value; }
    bool CanUseTimeShiftPowers() const { return _canUseTimeShiftPowers; }
    void SetCanUseTimeShiftPowers(bool value) { _canUseTimeShiftPowers = value; }
    bool CanUseArmGlovePowers() const { return _canUseArmGlowPowers; }
    void SetCanUseArmGlovePowers(bool value) { _canUseArmGlowPowers = value; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    bool _canUseEchoWavesPowers = true;
    bool _canUseTimeShiftPowers = true;
    bool _canUseArmGlowPowers = true;
};

}  // namespace game
