/*
 * Holds the target's identifier and the wanted state until NodeExecutionFinish reads both, so a
 * setter called before the finish still takes effect.
 */
#pragma once
// Switches an object's state machine on or off (off by default).

#include <memory>

#include "logic/logic_node.h"

namespace game {

// A declaration is enough here, since a shared_ptr can be held, moved and destroyed while its type
// is incomplete.
class ObjectID;

class EngineAnimatorDeactivateLogicNode : public LogicNode<EngineAnimatorDeactivateLogicNode> {
public:
    const std::shared_ptr<ObjectID>& EngineAnimatorObjectID() const { return _engineAnimatorObjectID; }
    void SetEngineAnimatorObjectID(std::shared_ptr<ObjectID> id) { _engineAnimatorObjectID = std::move(id); }
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool value) { _isEnabled = value; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _engineAnimatorObjectID;
    bool _isEnabled = false;
};

}  // namespace game
