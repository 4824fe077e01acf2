#pragma once
// Waits as long as an animation clip lasts; without a clip it takes no time.

#include <memory>

#include "engine/animation/animation_clip.h"
#include "logic/logic_node.h"

namespace game {

class DelayAnimClipLengthLogicNode : public LogicNode<DelayAnimClipLengthLogicNode> {
public:
    const std::shared_ptr<engine::AnimationClip>& AnimClip() const { return _animClip; }
    void SetAnimClip(std::shared_ptr<engine::AnimationClip> clip) { _animClip = std::move(clip); }

    float NodeDuration() const override { return _animClip ? _animClip->length() : 0.0f; }
    NodeSlotEnum NodeExecutionFinish() override {
        BaseGUILogicNode::NodeExecutionFinish();
        return NodeSlotEnum::S1;
    }

private:
    std::shared_ptr<engine::AnimationClip> _animClip;
};

}  // namespace game
