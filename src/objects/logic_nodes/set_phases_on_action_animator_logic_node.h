#pragma once
// A logic node of the mechanisms: SetPhasesOnActionAnimatorLogicNode.

#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/logic_node.h"

namespace game {

class ObjectID;

enum class SetPhasesOnActionAnimatorEnum { SetSnaps = 0, SetImmediateTriggers = 1, SetOrdinaryTriggers = 2 };

// Replaces one range list of a simple animator by the node's ranges (the same assets, not copies).
class SetPhasesOnActionAnimatorLogicNode : public LogicNode<SetPhasesOnActionAnimatorLogicNode> {
public:
    const std::shared_ptr<ObjectID>& ActionAnimatorID() const { return _actionAnimatorID; }
    void SetActionAnimatorID(std::shared_ptr<ObjectID> id) { _actionAnimatorID = std::move(id); }
    SetPhasesOnActionAnimatorEnum ExecuteOperation() const { return _executeOperation; }
    void SetExecuteOperation(SetPhasesOnActionAnimatorEnum op) { _executeOperation = op; }
    const std::shared_ptr<PhaseInfoListForLogicNode>& PhaseInfoList() const { return _phaseInfoList; }
    void SetPhaseInfoList(std::shared_ptr<PhaseInfoListForLogicNode> list) { _phaseInfoList = std::move(list); }
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _actionAnimatorID;
    SetPhasesOnActionAnimatorEnum _executeOperation = SetPhasesOnActionAnimatorEnum::SetSnaps;
    std::shared_ptr<PhaseInfoListForLogicNode> _phaseInfoList = std::make_shared<PhaseInfoListForLogicNode>();
};

}  // namespace game
