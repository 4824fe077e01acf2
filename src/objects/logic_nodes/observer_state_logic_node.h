/*
 * Pairs one observer identifier with the active state that the observer receives when the node
 * finishes.
 */
#pragma once
// A logic node of the mechanisms: ObserverStateLogicNode.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class ObjectID;

class ObserverStateLogicNode : public LogicNode<ObserverStateLogicNode> {
public:
    const std::shared_ptr<ObjectID>& ObserverObjectID() const { return _observerObjectID; }
    void SetObserverObjectID(std::shared_ptr<ObjectID> id) { _observerObjectID = std::move(id); }
    bool ObserverActive() const { return _observerActive; }
    void SetObserverActive(bool v) { _observerActive = v; }
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _observerObjectID;
    // Off by default: a node left unconfigured here deactivates its observer rather than starting
    // it.
    bool _observerActive = false;
};

}  // namespace game
