/*
 * Compares the current stage with the checked one and picks the output from the result.
 */
#include "progress/stages/query_current_stage_logic_node.h"

#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"

namespace game {

NodeSlotEnum QueryCurrentStageLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    const StageControl* current = StageManager::Instance()->CurrentStageControl();
    if (!current || !current->ControledStage()) return NodeSlotEnum::S2;
    // An unset checked stage gives output 2; otherwise the two must be the same stage object, not
    // merely share a name.
    return _checkedStage && current->ControledStage() == _checkedStage ? NodeSlotEnum::S1 : NodeSlotEnum::S2;
}

}  // namespace game
