#pragma once
// Activates, deactivates or destroys each listed object. Destroying is deferred to the end of the
// frame, so the running graph pass (which may belong to a destroyed object) finishes safely.

#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/logic_node.h"
#include "logic/scene/scene_targets.h"

namespace game {

enum class GameObjectManipulationOperationEnum : int { Activate = 0, Deactivate = 1, Destroy = 2 };

class GameObjectManipulationLogicNode : public LogicNode<GameObjectManipulationLogicNode> {
public:
    GameObjectManipulationOperationEnum Operation() const { return _operation; }
    void SetOperation(GameObjectManipulationOperationEnum value) { _operation = value; }
    const std::shared_ptr<ObjectIDListForLogicNode>& ListOfIDObjects() const { return _listOfIDObjects; }
    void SetListOfIDObjects(std::shared_ptr<ObjectIDListForLogicNode> list) { SetListHolder(_listOfIDObjects, std::move(list)); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    GameObjectManipulationOperationEnum _operation = GameObjectManipulationOperationEnum::Activate;
    std::shared_ptr<ObjectIDListForLogicNode> _listOfIDObjects = std::make_shared<ObjectIDListForLogicNode>();
};

}  // namespace game
