/*
 * Holds the identifier list that the node's finish step walks through when it refreshes renderer
 * groups.
 */
#pragma once
// Re-evaluates the listed renderer groups only: all evaluations first, then all applications.

#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/logic_node.h"
#include "logic/scene/scene_targets.h"

namespace game {

class RefreshSpecificRendererOptimisationLogicNode : public LogicNode<RefreshSpecificRendererOptimisationLogicNode> {
public:
    const std::shared_ptr<ObjectIDListForLogicNode>& ListOfIDObjects() const { return _listOfIDObjects; }
    void SetListOfIDObjects(std::shared_ptr<ObjectIDListForLogicNode> list) { SetListHolder(_listOfIDObjects, std::move(list)); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    // Created with the node, so a new node has an empty list and not a missing one. The finish
    // step dereferences this pointer without a test, so it must not be null by then.
    std::shared_ptr<ObjectIDListForLogicNode> _listOfIDObjects = std::make_shared<ObjectIDListForLogicNode>();
};

}  // namespace game
