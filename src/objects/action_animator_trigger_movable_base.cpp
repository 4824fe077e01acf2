/*
 * Announces the start and the stop of a movement twice: first through the animator's own event,
 * then as a message to the stage's handler. One payload object is rewritten for both messages, so
 * its contents last until the next send.
 */
#include "objects/action_animator_trigger_movable_base.h"

#include "logic/logic_handler.h"

namespace game {

void ActionAnimatorTriggerMovableBase::SendMovementEvent(AnimatorMovementTypeEnum type) {
    if (LogicHandler* handler = HandlerInCurrentStage()) {
        _movementEventData->ActionAnimator = this;
        _movementEventData->MovementType = type;
        handler->NewEvent(_movementEventData.get());
    }
}

void ActionAnimatorTriggerMovableBase::FireEventActionObjectStartedMoving() {
    ObjectStartedMovingEvent.Raise(this);
    SendMovementEvent(AnimatorMovementTypeEnum::StartedMoving);
}

void ActionAnimatorTriggerMovableBase::FireEventActionObjectStoppedMoving() {
    ObjectTroppedMovingEvent.Raise(this);
    SendMovementEvent(AnimatorMovementTypeEnum::EndedMoving);
}

}  // namespace game
