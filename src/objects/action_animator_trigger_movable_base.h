#pragma once
// A trigger animator that reports when its object starts and stops moving.

#include <memory>

#include "logic/events/animator_movement_event_data.h"
#include "objects/action_animator_trigger_base.h"

namespace game {

class ActionAnimatorTriggerMovableBase : public ActionAnimatorTriggerBase {
public:
    TriggerAnimatorEvent ObjectStartedMovingEvent;
    TriggerAnimatorEvent ObjectTroppedMovingEvent;

    AnimatorMovementEventData* MovementEventData() const { return _movementEventData.get(); }
    void SetMovementEventData(std::shared_ptr<AnimatorMovementEventData> data) {
        if (data) _movementEventData = std::move(data);
    }

    virtual void FireEventActionObjectStoppedMoving();
    virtual void FireEventActionObjectStartedMoving();

protected:
    // Sends the reused movement payload to the handler of the current stage, if any.
    void SendMovementEvent(AnimatorMovementTypeEnum type);

private:
    std::shared_ptr<AnimatorMovementEventData> _movementEventData = std::make_shared<AnimatorMovementEventData>();
};

}  // namespace game
