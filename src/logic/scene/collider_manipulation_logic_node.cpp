#include "logic/scene/collider_manipulation_logic_node.h"

#include "engine/physics/collider.h"

namespace game {

NodeSlotEnum ColliderManipulationLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    // Any value but Activate disables, as stored graphs may hold other numbers.
    const bool enable = _operation == ColliderManipulationOperationEnum::Activate;
    ForEachTargetObject(_listOfIDObjects.get(), [enable](engine::GameObject& go) {
        for (engine::Collider* collider : go.GetComponents<engine::Collider>()) collider->SetEnabled(enable);
    });
    return NodeSlotEnum::S1;
}

}  // namespace game
