/*
 * Resolves the stage control by ID when the node finishes and passes it, with both angles, to the
 * inventory as the item view's return point. If none is found, the earlier return point stays.
 */
#include "progress/inventory/override_item_previous_main_stage_control_logic_node.h"

#include "progress/inventory/inventory_manager.h"
#include "progress/stages/set_stage_logic_node.h"

namespace game {

NodeSlotEnum OverrideItemPreviousMainStageControlLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    StageControl* control = SetStageLogicNode::FindStageControl(_stageControlID);
    if (!control) return NodeSlotEnum::S2;
    InventoryManager::Instance()->OverridePreviousMainStageControll(control, _horizontalOverride, _verticalOverride);
    return NodeSlotEnum::S1;
}

}  // namespace game
