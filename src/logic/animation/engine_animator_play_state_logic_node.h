#pragma once
// Plays a state of an object's state machine from its very beginning, then waits the length of a clip.
// The clip only measures the time; it need not be the clip the state plays.

#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "logic/logic_node.h"

namespace game {

class ObjectID;

class EngineAnimatorPlayStateLogicNode : public LogicNode<EngineAnimatorPlayStateLogicNode> {
public:
    const std::shared_ptr<engine::AnimationClip>& AnimClip() const { return _animClip; }
    void SetAnimClip(std::shared_ptr<engine::AnimationClip> clip) { _animClip = std::move(clip); }
    const std::shared_ptr<ObjectID>& EngineAnimatorObjectID() const { return _engineAnimatorObjectID; }
    void SetEngineAnimatorObjectID(std::shared_ptr<ObjectID> id) { _engineAnimatorObjectID = std::move(id); }
    const std::string& StateName() const { return _stateName; }
    void SetStateName(std::string name) { _stateName = std::move(name); }

    float NodeDuration() const override { return _animClip ? _animClip->length() : 0.0f; }
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    NodeSlotEnum NodeExecutionFinish() override;

private:
    std::shared_ptr<engine::AnimationClip> _animClip;
    std::shared_ptr<ObjectID> _engineAnimatorObjectID;
    std::string _stateName;
};

}  // namespace game
