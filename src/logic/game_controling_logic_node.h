#pragma once
// A node whose flag word restricts or restores the player's controls when a timed run starts and ends.

#include "logic/base_logic_node.h"
#include "logic/game_controling_flags_enum.h"

namespace game {

class GameControlingLogicNode : public BaseLogicNode {
public:
    static constexpr GameControlingFlagsEnum DefaultGameControllingFlags = GameControlingFlagsEnum(0xFF0087u);

    GameControlingLogicNode() = default;
    GameControlingLogicNode(const GameControlingLogicNode&) = default;

    GameControlingFlagsEnum GameControllingFlags() const { return _gameControllingFlags; }
    void SetGameControllingFlags(GameControlingFlagsEnum flags) { _gameControllingFlags = flags; }

    // True when every bit of checkValue is set.
    bool IsSetGameControllingFlag(GameControlingFlagsEnum checkValue) const {
        return (_gameControllingFlags & checkValue) == checkValue;
    }
    void SetBitOnControllingFlag(GameControlingFlagsEnum whatToSet, bool val) {
        _gameControllingFlags = val ? (_gameControllingFlags | whatToSet) : (_gameControllingFlags & ~whatToSet);
    }

    // Applies one set of switches to the managers that hold them; all seven are written every time.
    static void SetGameControl(ControlOverGameInitPower powerToSet, bool EchoPowerActive, bool TimeShiftActive,
                               bool StageTransitionActive, bool UseAndShowItemsActive,
                               bool ActionObjectManipulationActive, bool UseInputClicksInStageActive,
                               bool ManipulateCameraActive);

    // Apply the start switches (timed runs only); every override calls these first.
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    // Apply the end switches (timed runs only) and follow nothing.
    NodeSlotEnum NodeExecutionFinish() override;

protected:
    // Changes the power as a graph's request (not the player's); NoChange changes nothing.
    static void ChangePowerTo(ControlOverGameInitPower power);

    // For copies that must not carry the flag word (event verifiers, notes).
    void ResetGameControllingFlags() { _gameControllingFlags = DefaultGameControllingFlags; }

private:
    // Applies the switches of the start half (shift 0) or the end half (shift 16) of the word.
    void ApplyHalfOfFlagWord(int shift) const;

    GameControlingFlagsEnum _gameControllingFlags = DefaultGameControllingFlags;
};

}  // namespace game
