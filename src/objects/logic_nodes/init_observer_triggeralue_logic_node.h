/*
 * Carries an observer identifier and the number that replaces that observer's sum when the node
 * finishes.
 */
#pragma once
// Sets the running sum of a delta state observer.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class ObjectID;

class InitObserverTriggeralueLogicNode : public LogicNode<InitObserverTriggeralueLogicNode> {
public:
    const std::shared_ptr<ObjectID>& ObserverID() const { return _observerID; }
    void SetObserverID(std::shared_ptr<ObjectID> id) { _observerID = std::move(id); }
    float TriggerValue() const { return _newTriggervalue; }
    void SetTriggerValue(float v) { _newTriggervalue = v; }
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _observerID;
    // Goes into the observer's current sum, not its threshold. It may be negative, since the
    // observer compares the magnitude.
    float _newTriggervalue = 0.5f;
};

}  // namespace game
