/*
 * Stores which object's animator to change, the parameter's name and how to change it; the finish
 * step reads these values when the node runs.
 */
#pragma once
// Sets a bool parameter of an object's state machine, or fires a trigger parameter.

#include <memory>
#include <string>

#include "logic/logic_node.h"

namespace game {

class ObjectID;

class EngineAnimatorBoolParamLogicNode : public LogicNode<EngineAnimatorBoolParamLogicNode> {
public:
    const std::shared_ptr<ObjectID>& EngineAnimatorObjectID() const { return _engineAnimatorObjectID; }
    void SetEngineAnimatorObjectID(std::shared_ptr<ObjectID> id) { _engineAnimatorObjectID = std::move(id); }
    const std::string& BoolParamName() const { return _boolParamName; }
    void SetBoolParamName(std::string name) { _boolParamName = std::move(name); }
    bool BoolParamValue() const { return _boolParamValue; }
    void SetBoolParamValue(bool value) { _boolParamValue = value; }
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value) { _isTrigger = value; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<ObjectID> _engineAnimatorObjectID;
    // Names the trigger instead when _isTrigger is set.
    std::string _boolParamName;
    // Ignored for a trigger, which carries no value.
    bool _boolParamValue = false;
    // Has to match the parameter's kind in the animator, since it decides between SetTrigger and
    // SetBool.
    bool _isTrigger = false;
};

}  // namespace game
