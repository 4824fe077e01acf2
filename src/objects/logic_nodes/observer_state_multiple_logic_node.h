/*
 * Holds a list of observer identifiers and the single active state they all receive when the node
 * finishes.
 */
#pragma once
// A logic node of the mechanisms: ObserverStateMultipleLogicNode.

#include <memory>

#include "logic/list_for_logic_node.h"
#include "logic/logic_node.h"

namespace game {

class ObjectID;

class ObserverStateMultipleLogicNode : public LogicNode<ObserverStateMultipleLogicNode> {
public:
    bool ObserverActive() const { return _observerActive; }
    void SetObserverActive(bool v) { _observerActive = v; }
    const std::shared_ptr<ObjectIDListForLogicNode>& ListOfIDObjects() const { return _listOfIDObjects; }
    // A null list is ignored.
    void SetListOfIDObjects(std::shared_ptr<ObjectIDListForLogicNode> list) {
        if (list) _listOfIDObjects = std::move(list);
    }
    NodeSlotEnum NodeExecutionFinish() override;

private:
    bool _observerActive = false;
    // Created with the node and never replaced by null, because NodeExecutionFinish dereferences
    // it without a check. Keep both this initialiser and the test in the setter.
    std::shared_ptr<ObjectIDListForLogicNode> _listOfIDObjects = std::make_shared<ObjectIDListForLogicNode>();
};

}  // namespace game
