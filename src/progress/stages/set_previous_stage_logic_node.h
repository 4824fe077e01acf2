#pragma once
// Goes back to the current stage's previous stage through the stage graph; always output 1.

#include <memory>

#include "logic/logic_node.h"
#include "progress/stages/set_stage_logic_node.h"

namespace game {

class SetPreviousStageLogicNode : public LogicNode<SetPreviousStageLogicNode> {
public:
    SetStageLogicNode::StageSetSoundEffectType StageSetSoundEffect() const { return _stageSetSoundEffect; }
    void SetStageSetSoundEffect(SetStageLogicNode::StageSetSoundEffectType value) { _stageSetSoundEffect = value; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    SetStageLogicNode::StageSetSoundEffectType _stageSetSoundEffect = SetStageLogicNode::StageSetSoundEffectType::None;
};

}  // namespace game
