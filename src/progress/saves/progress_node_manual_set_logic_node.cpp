#include "progress/saves/progress_node_manual_set_logic_node.h"

#include "progress/stages/stage_manager.h"

namespace game {

NodeSlotEnum ProgressNodeManualSetLogicNode::NodeExecutionFinish() {
    // The stage is on disk before any value is set, so a checkpoint among them resumes there.
    StageManager::Instance()->WriteToToPersistentStageInfoAsset(_storingStageOverride);
    afterStoringStage();
    ValueNodeManualSetLogicNode::NodeExecutionFinish();
    return NodeSlotEnum::S1;
}

}  // namespace game
