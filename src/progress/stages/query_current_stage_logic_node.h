#pragma once
// Asks whether the player is in a stage: output 1 when the current stage is the checked one.

#include <memory>

#include "logic/base_gui_logic_node.h"

namespace game {

class Stage;

class QueryCurrentStageLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    LogicTransitionList* SlotOut2() const override { return _slotOut2.get(); }
    bool SlotIn1() const override { return true; }

    const std::shared_ptr<Stage>& CheckedStage() const { return _checkedStage; }
    void SetCheckedStage(std::shared_ptr<Stage> value) { _checkedStage = std::move(value); }

    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<QueryCurrentStageLogicNode>(*this);
    }

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    std::shared_ptr<LogicTransitionList> _slotOut2 = NewTransitionList();
    std::shared_ptr<Stage> _checkedStage;
};

}  // namespace game
