/*
 * Holds the settings for one placement: which animator, which phase source, and whether its object
 * moves along. The setters only store; the animator is touched when the node finishes.
 */
#pragma once
// Places a one-axis animator (and, when asked, its object) at a phase; graphs restore mechanisms
// with it during the load phase.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class ObjectID;
class PhaseInfo;

class InitSimpleActionAnimatorLogicNode : public LogicNode<InitSimpleActionAnimatorLogicNode> {
public:
    const std::shared_ptr<ObjectID>& SimpleActionAnimatorID() const { return _simpleActionAnimatorID; }
    void SetSimpleActionAnimatorID(std::shared_ptr<ObjectID> id) { _simpleActionAnimatorID = std::move(id); }
    float NewPhase() const { return _newPhase; }
    // Clamped to 0..1, so 1.5 is stored as 1. A phase coming from the info bypasses this clamp.
    void SetNewPhase(float value);
    bool UsePhaseInfo() const { return _usePhaseInfo; }
    void SetUsePhaseInfo(bool value) { _usePhaseInfo = value; }
    const std::shared_ptr<PhaseInfo>& NewPhaseByInfo() const { return _newPhaseByInfo; }
    void SetNewPhaseByInfo(std::shared_ptr<PhaseInfo> info) { _newPhaseByInfo = std::move(info); }
    bool MoveActionObject() const { return _moveActionObject; }
    void SetMoveActionObject(bool value) { _moveActionObject = value; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _simpleActionAnimatorID;
    float _newPhase = 0.5f;
    bool _usePhaseInfo = false;
    // Used only while _usePhaseInfo is true; null then means phase 0.
    std::shared_ptr<PhaseInfo> _newPhaseByInfo;
    bool _moveActionObject = true;
};

}  // namespace game
