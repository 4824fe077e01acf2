/*
 * When the node finishes, it applies one enabled state to the colliders of the listed objects and
 * leaves through S1. The list holds identifiers, which are turned into objects at that moment.
 */
#pragma once
// Switches every collider on each listed object itself (not its children) on or off.

#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/logic_node.h"
#include "logic/scene/scene_targets.h"

namespace game {

enum class ColliderManipulationOperationEnum : int { Activate = 0, Deactivate = 1 };

class ColliderManipulationLogicNode : public LogicNode<ColliderManipulationLogicNode> {
public:
    ColliderManipulationOperationEnum Operation() const { return _operation; }
    void SetOperation(ColliderManipulationOperationEnum value) { _operation = value; }
    const std::shared_ptr<ObjectIDListForLogicNode>& ListOfIDObjects() const { return _listOfIDObjects; }
    void SetListOfIDObjects(std::shared_ptr<ObjectIDListForLogicNode> list) { SetListHolder(_listOfIDObjects, std::move(list)); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    ColliderManipulationOperationEnum _operation = ColliderManipulationOperationEnum::Activate;
    // Each new node gets a list of its own, so the getter has one to return before any is set.
    std::shared_ptr<ObjectIDListForLogicNode> _listOfIDObjects = std::make_shared<ObjectIDListForLogicNode>();
};

}  // namespace game
