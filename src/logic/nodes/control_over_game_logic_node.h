/*
 * Holds seven switches and a power choice that are plain data until NodeExecutionFinish hands them
 * to the managers. The setters here only store, so a change made after the finish has no effect
 * until the node finishes again.
 */
#pragma once
// Sets the game-control switches at once from its own settings, then follows O1.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class ControlOverGameLogicNode : public LogicNode<ControlOverGameLogicNode> {
public:
    bool EchoPowerActive() const { return _echoPowerActive; }
    void SetEchoPowerActive(bool v) { _echoPowerActive = v; }
    bool TimeShiftActive() const { return _timeShiftActive; }
    void SetTimeShiftActive(bool v) { _timeShiftActive = v; }
    bool StageTransitionActive() const { return _stageTransitionActive; }
    void SetStageTransitionActive(bool v) { _stageTransitionActive = v; }
    bool UseAndShowItemsActive() const { return _useAndShowItemsActive; }
    void SetUseAndShowItemsActive(bool v) { _useAndShowItemsActive = v; }
    bool ActionObjectManipulationActive() const { return _actionObjectManipulationActive; }
    void SetActionObjectManipulationActive(bool v) { _actionObjectManipulationActive = v; }
    bool UseInputClicksInStageActive() const { return _useInputClicksInStageActive; }
    void SetUseInputClicksInStageActive(bool v) { _useInputClicksInStageActive = v; }
    bool ManipulateCameraActive() const { return _manipulateCameraActive; }
    void SetManipulateCameraActive(bool v) { _manipulateCameraActive = v; }
    ControlOverGameInitPower InitPower() const { return _initPower; }
    void SetInitPower(ControlOverGameInitPower power) { _initPower = power; }

    // Applies the settings in one pass and does not remember the earlier manager values, so
    // undoing them takes another node with the opposite settings.
    NodeSlotEnum NodeExecutionFinish() override;

private:
    // These defaults are real values, not "leave as is": a node placed with no setup writes false
    // for six switches.
    bool _echoPowerActive = false;
    bool _timeShiftActive = false;
    bool _stageTransitionActive = false;
    bool _useAndShowItemsActive = false;
    bool _actionObjectManipulationActive = false;
    bool _useInputClicksInStageActive = false;
    // The one switch that starts true, so an unconfigured node still passes true for the camera.
    bool _manipulateCameraActive = true;
    // Unlike the bool switches, the power choice has a NoChange value, and ChangePowerTo is called
    // with it as well.
    ControlOverGameInitPower _initPower = ControlOverGameInitPower::NoChange;
};

}  // namespace game
