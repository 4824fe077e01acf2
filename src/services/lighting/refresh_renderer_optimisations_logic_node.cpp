/*
 * Runs the base node's finish step, has the components manager refresh its optimisation components
 * and leaves through slot S1.
 */
#include "services/lighting/refresh_renderer_optimisations_logic_node.h"

#include "foundation/components_manager.h"

namespace game {

NodeSlotEnum RefreshRendererOptimisationsLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    ComponentsManager::Instance()->RefreshOptimizationComponents();
    return NodeSlotEnum::S1;
}

}  // namespace game
