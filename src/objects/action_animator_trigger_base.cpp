/*
 * Delivers a trigger in two steps: first to the event's subscribers, then to the logic handler
 * that HandlerInCurrentStage finds. Both kinds of trigger refill the same payload. A send of the
 * ordinary trigger to a handler sets _ordinaryTriggerSent, and the next grab clears it.
 */
#include "objects/action_animator_trigger_base.h"

#include "engine/game_object.h"
#include "foundation/components_manager.h"
#include "foundation/game_trace.h"
#include "foundation/object_id.h"
#include "logic/graphical_logic_handler.h"
#include "logic/logic_handler.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"

namespace game {

bool ActionAnimatorTriggerBase::LogicHandlerIDInCurrentStage() const {
    if (_ignoreCurrentStageCheck) return true;
    StageControl* stage = StageManager::InstanceExists() ? StageManager::Instance()->CurrentStageControl() : nullptr;
    const LogicHandler* handler = stage ? stage->LogicHandler() : nullptr;
    // A missing stage, handler or identifier on either side counts as not being in the current
    // stage.
    if (!handler || !handler->CompID() || !_logicHandlerID) return false;
    // Compares the ID() values, so two separate ObjectID objects with equal ids match.
    return handler->CompID()->ID() == _logicHandlerID->ID();
}

LogicHandler* ActionAnimatorTriggerBase::HandlerInCurrentStage() const {
    if (!_logicHandlerID) return nullptr;
    auto* handler = ComponentsManager::Instance()->TryGetIDComponent<LogicHandler>(_logicHandlerID);
    return handler && LogicHandlerIDInCurrentStage() ? handler : nullptr;
}

void ActionAnimatorTriggerBase::FireEventImmediateTriggerEvent() {
    ImmediateTriggerEvent.Raise(this);
    GameTrace::Write(GameTrace::Kind::Mechanism, [this] { return "immediate trigger " + gameObject()->name(); });
    if (LogicHandler* handler = HandlerInCurrentStage()) {
        // Both fields are written before each send because the payload is shared. Code that keeps
        // the pointer will see the values of the next trigger.
        _triggerEventData->ActionAnimator = this;
        _triggerEventData->TriggerType = AnimatorTriggerTypeEnum::ImmediateTrigger;
        handler->NewEvent(_triggerEventData.get());
    }
}

void ActionAnimatorTriggerBase::FireEventOrdinaryTriggerEvent() {
    if (_ordinaryTriggerSent) return;
    OrdinaryTriggerEvent.Raise(this);
    GameTrace::Write(GameTrace::Kind::Mechanism, [this] { return "trigger " + gameObject()->name(); });
    if (LogicHandler* handler = HandlerInCurrentStage()) {
        _triggerEventData->ActionAnimator = this;
        _triggerEventData->TriggerType = AnimatorTriggerTypeEnum::OrdinaryTrigger;
        // Set before NewEvent, so a handler that leads back into this method cannot cause a second
        // send. Without a handler it stays false and a further call raises the event again.
        _ordinaryTriggerSent = true;
        handler->NewEvent(_triggerEventData.get());
    }
}

void ActionAnimatorTriggerBase::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    ActionAnimatorBase::InitActionAnimation(firstPointOnInputPlane, from);
    _ordinaryTriggerSent = false;
}

void ActionAnimatorTriggerBase::FinishingActionAnimation(ActionObject*) { SetInInputManagerInfluence(false); }

}  // namespace game
