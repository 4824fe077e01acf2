#pragma once
// A movable animator reporting that it started, ended or continued moving.

#include "engine/object.h"
#include "logic/events/base_event_data.h"

namespace game {

class ActionAnimatorTriggerMovableBase;

enum class AnimatorMovementTypeEnum : int { StartedMoving = 0, EndedMoving = 1, DeltaMoving = 2 };

class AnimatorMovementEventData : public BaseEventData {
public:
    const std::type_info& EventType() const override { return typeid(AnimatorMovementEventData); }

    engine::Ref<ActionAnimatorTriggerMovableBase> ActionAnimator;
    AnimatorMovementTypeEnum MovementType = AnimatorMovementTypeEnum::StartedMoving;
};

}  // namespace game
