#pragma once
// Matches a trigger of a listed one-axis animator whose phase lies in a listed range.

#include "logic/events/animator_trigger_event_data.h"
#include "logic/verifiers/animator_event_verifier.h"

namespace game {

class SimpleAnimatorTriggerEventVerifier : public AnimatorEventVerifier<AnimatorTriggerEventData> {
public:
    SimpleAnimatorTriggerEventVerifier() = default;

    // AnyTrigger accepts immediate and ordinary triggers.
    AnimatorTriggerTypeEnum TriggerType() const { return _triggerType; }
    void SetTriggerType(AnimatorTriggerTypeEnum type) { _triggerType = type; }

    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override {
        return std::make_shared<SimpleAnimatorTriggerEventVerifier>(*this);
    }

protected:
    bool Matches(const AnimatorTriggerEventData& event) const override {
        const bool kind = _triggerType == AnimatorTriggerTypeEnum::AnyTrigger || _triggerType == event.TriggerType;
        return MatchesAnimator(event.ActionAnimator.get(), kind);
    }

private:
    AnimatorTriggerTypeEnum _triggerType = AnimatorTriggerTypeEnum::OrdinaryTrigger;
};

}  // namespace game
