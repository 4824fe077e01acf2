#pragma once
// Waits as long as an animation clip lasts; without a clip it takes no time.

#include <memory>

#include "engine/animation/animation_clip.h"
#include "logic/base_gui_logic_node.h"

namespace game {

class DelayAnimClipLengthLogicNode : public BaseGUILogicNode {
public:
    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }

    const std::shared_ptr<engine::AnimationClip>& AnimClip() const { return _animClip; }
    void SetAnimClip(std::shared_ptr<engine::AnimationClip> clip) { _animClip = std::move(clip); }

    float NodeDuration() const override { return _animClip ? _animClip->length() : 0.0f; }
    NodeSlotEnum NodeExecutionFinish() override {
        BaseGUILogicNode::NodeExecutionFinish();
        return NodeSlotEnum::S1;
    }
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<DelayAnimClipLengthLogicNode>(*this);
    }

private:
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
    std::shared_ptr<engine::AnimationClip> _animClip;
};

}  // namespace game
