/*
 * Adds the previous-stage write to the step between storing the stage and setting the values.
 */
#include "progress/saves/progress_node_manul_set_with_previous_state_logic_node.h"

#include "progress/stages/stage_manager.h"

namespace game {

void ProgressNodeManulSetWithPreviousStateLogicNode::afterStoringStage() {
    // Without a stage override nothing is written, even if a previous stage is set.
    if (!StoringStageOverride()) return;
    StageManager::Instance()->WriteToPersistentPreviousStageInfoAsset(StoringStageOverride(),
                                                                       _storingPreviousStageOverride);
}

}  // namespace game
