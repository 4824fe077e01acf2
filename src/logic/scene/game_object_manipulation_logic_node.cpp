#include "logic/scene/game_object_manipulation_logic_node.h"

#include "engine/objects.h"

namespace game {

NodeSlotEnum GameObjectManipulationLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    const GameObjectManipulationOperationEnum operation = _operation;
    // Hold the list: activating an object may run graphs that replace this node's list holder.
    const std::shared_ptr<ObjectIDListForLogicNode> list = _listOfIDObjects;
    ForEachTargetObject(list.get(), [operation](engine::GameObject& go) {
        switch (operation) {
            case GameObjectManipulationOperationEnum::Activate: go.SetActive(true); break;
            case GameObjectManipulationOperationEnum::Deactivate: go.SetActive(false); break;
            case GameObjectManipulationOperationEnum::Destroy: engine::Destroy(&go); break;
        }
    });
    return NodeSlotEnum::S1;
}

}  // namespace game
