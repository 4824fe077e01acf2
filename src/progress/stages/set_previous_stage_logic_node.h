#pragma once
// Goes back to the current stage's previous stage through the stage graph; always output 1.

#include <memory>

#include "logic/base_gui_logic_node.h"
#include "progress/stages/set_stage_logic_node.h"

namespace game {

class SetPreviousStageLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }

    SetStageLogicNode::StageSetSoundEffectType StageSetSoundEffect() const { return _stageSetSoundEffect; }
    void SetStageSetSoundEffect(SetStageLogicNode::StageSetSoundEffectType value) { _stageSetSoundEffect = value; }

    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<SetPreviousStageLogicNode>(*this);
    }

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    SetStageLogicNode::StageSetSoundEffectType _stageSetSoundEffect = SetStageLogicNode::StageSetSoundEffectType::None;
};

}  // namespace game
