#pragma once
// Asks whether the player is in a stage: output 1 when the current stage is the checked one.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class Stage;

class QueryCurrentStageLogicNode : public LogicNode<QueryCurrentStageLogicNode, NodeOutputs<2>> {
public:
    const std::shared_ptr<Stage>& CheckedStage() const { return _checkedStage; }
    void SetCheckedStage(std::shared_ptr<Stage> value) { _checkedStage = std::move(value); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<Stage> _checkedStage;
};

}  // namespace game
