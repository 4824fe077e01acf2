#pragma once
// A trigger animator reporting one of its triggers to its own logic handler.

#include "engine/object.h"
#include "logic/events/base_event_data.h"

namespace game {

class ActionAnimatorTriggerBase;

enum class AnimatorTriggerTypeEnum : int { ImmediateTrigger = 0, OrdinaryTrigger = 1, AnyTrigger = 2 };

class AnimatorTriggerEventData : public BaseEventData {
public:
    const std::type_info& EventType() const override { return typeid(AnimatorTriggerEventData); }

    engine::Ref<ActionAnimatorTriggerBase> ActionAnimator;
    AnimatorTriggerTypeEnum TriggerType = AnimatorTriggerTypeEnum::ImmediateTrigger;
};

}  // namespace game
