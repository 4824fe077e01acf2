#pragma once
// Places a one-axis animator (and, when asked, its object) at a phase; graphs restore mechanisms
// with it during the load phase.

#include <memory>

#include "logic/base_gui_logic_node.h"
#include "logic/logic_transition.h"

namespace game {

class ObjectID;
class PhaseInfo;

class InitSimpleActionAnimatorLogicNode : public BaseGUILogicNode {
public:
    InitSimpleActionAnimatorLogicNode() = default;
    InitSimpleActionAnimatorLogicNode(const InitSimpleActionAnimatorLogicNode&) = default;

    const std::shared_ptr<ObjectID>& SimpleActionAnimatorID() const { return _simpleActionAnimatorID; }
    void SetSimpleActionAnimatorID(std::shared_ptr<ObjectID> id) { _simpleActionAnimatorID = std::move(id); }
    float NewPhase() const { return _newPhase; }
    void SetNewPhase(float value);
    bool UsePhaseInfo() const { return _usePhaseInfo; }
    void SetUsePhaseInfo(bool value) { _usePhaseInfo = value; }
    const std::shared_ptr<PhaseInfo>& NewPhaseByInfo() const { return _newPhaseByInfo; }
    void SetNewPhaseByInfo(std::shared_ptr<PhaseInfo> info) { _newPhaseByInfo = std::move(info); }
    bool MoveActionObject() const { return _moveActionObject; }
    void SetMoveActionObject(bool value) { _moveActionObject = value; }

    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }
    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<InitSimpleActionAnimatorLogicNode>(*this);
    }

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    std::shared_ptr<ObjectID> _simpleActionAnimatorID;
    float _newPhase = 0.5f;
    bool _usePhaseInfo = false;
    std::shared_ptr<PhaseInfo> _newPhaseByInfo;
    bool _moveActionObject = true;
};

}  // namespace game
