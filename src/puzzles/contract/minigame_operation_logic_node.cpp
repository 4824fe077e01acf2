/*
 * Looks the stored ID up anew at each execution and calls the virtual enter or exit of the
 * minigame found there, so overrides run.
 */
#include "puzzles/contract/minigame_operation_logic_node.h"

#include "foundation/components_manager.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

NodeSlotEnum MinigameOperationLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    IdentifiableComponent* holder = ComponentsManager::Instance()->TryGetIDComponent(_minigameID);
    // An ID that finds nothing does not halt the graph: the same slot is returned with no
    // operation done.
    if (!holder) return NodeSlotEnum::S1;
    auto* minigame = holder->GetComponent<Base_MG_ActionAnimator>();
    if (!minigame) return NodeSlotEnum::S1;
    switch (_minigameOperation) {
        case MinigameOperationEnum::Enter: minigame->MinigameEnter(); break;
        case MinigameOperationEnum::Exit: minigame->MinigameExit(); break;
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
