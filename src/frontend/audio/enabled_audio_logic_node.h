/*
 * Holds a graph node's target object ID and the flag to apply to it. Both are read when
 * NodeExecutionFinish runs, so setting them has no effect until then.
 */
#pragma once
// Switches the movement sound of a registered object on or off.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class ObjectID;

class EnabledAudioLogicNode : public LogicNode<EnabledAudioLogicNode> {
public:
    const std::shared_ptr<ObjectID>& EngineAnimatorObjectID() const { return _engineAnimatorObjectID; }
    void SetEngineAnimatorObjectID(std::shared_ptr<ObjectID> value) { _engineAnimatorObjectID = std::move(value); }
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool value) { _isEnabled = value; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _engineAnimatorObjectID;
    // A node whose flag is never set therefore switches the sound off.
    bool _isEnabled = false;
};

}  // namespace game
