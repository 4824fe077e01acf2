/*
 * Hands the move back to StageManager, then plays the configured sound without testing whether the
 * stage changed.
 */
#include "progress/stages/set_previous_stage_logic_node.h"

#include "progress/stages/stage_manager.h"
#include "progress/stages/stage_set_sound.h"

namespace game {

NodeSlotEnum SetPreviousStageLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    StageManager::Instance()->SetPreviousStage();
    PlayStageSetSound(_stageSetSoundEffect);
    return NodeSlotEnum::S1;
}

}  // namespace game
