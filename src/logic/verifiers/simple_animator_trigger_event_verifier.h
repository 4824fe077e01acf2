#pragma once
// Matches a trigger of a listed one-axis animator whose phase lies in a listed range.

#include "logic/logic_node.h"
#include "logic/events/animator_trigger_event_data.h"
#include "logic/verifiers/animator_event_verifier.h"

namespace game {

class SimpleAnimatorTriggerEventVerifier : public LogicNode<SimpleAnimatorTriggerEventVerifier, AnimatorEventVerifier<AnimatorTriggerEventData>> {
public:
    SimpleAnimatorTriggerEventVerifier() = default;

    // AnyTrigger accepts immediate and ordinary triggers.
    AnimatorTriggerTypeEnum TriggerType() const { return _triggerType; }
    void SetTriggerType(AnimatorTriggerTypeEnum type) { _triggerType = type; }

protected:
    bool Matches(const AnimatorTriggerEventData& event) const override {
        const bool kind = _triggerType == AnimatorTriggerTypeEnum::AnyTrigger || _triggerType == event.TriggerType;
        return MatchesAnimator(event.ActionAnimator.get(), kind);
    }

private:
    AnimatorTriggerTypeEnum _triggerType = AnimatorTriggerTypeEnum::OrdinaryTrigger;
};

}  // namespace game
