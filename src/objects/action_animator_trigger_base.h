#pragma once
// An animator with trigger events: raised to its subscribers, then sent as a reused payload to its
// logic handler when that handler belongs to the current stage.

#include <memory>

#include "engine/event.h"
#include "logic/events/animator_trigger_event_data.h"
#include "objects/action_animator_base.h"

namespace game {

class BaseEventData;
class LogicHandler;
class ObjectID;

class ActionAnimatorTriggerBase : public ActionAnimatorBase {
public:
    using TriggerAnimatorEvent = engine::Event<ActionAnimatorTriggerBase*>;

    // Each immediate-trigger range that holds the phase after a step.
    TriggerAnimatorEvent ImmediateTriggerEvent;
    // An ordinary-trigger range that holds the phase at release.
    TriggerAnimatorEvent OrdinaryTriggerEvent;

    const std::shared_ptr<ObjectID>& LogicHandlerID() const { return _logicHandlerID; }
    void SetLogicHandlerID(std::shared_ptr<ObjectID> id) { _logicHandlerID = std::move(id); }
    bool IgnoreCurrentStageCheck() const { return _ignoreCurrentStageCheck; }
    void SetIgnoreCurrentStageCheck(bool value) { _ignoreCurrentStageCheck = value; }
    AnimatorTriggerEventData* TriggerEventData() const { return _triggerEventData.get(); }
    void SetTriggerEventData(std::shared_ptr<AnimatorTriggerEventData> data) {
        if (data) _triggerEventData = std::move(data);
    }
    bool OrdinaryTriggerSent() const { return _ordinaryTriggerSent; }
    void SetOrdinaryTriggerSent(bool value) { _ordinaryTriggerSent = value; }

    // The handler's identifier is the current stage's handler's (or the check is switched off).
    virtual bool LogicHandlerIDInCurrentStage() const;
    virtual void FireEventImmediateTriggerEvent();
    // Raised at most once per grab to a handler of the current stage.
    virtual void FireEventOrdinaryTriggerEvent();

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;

protected:
    // The registered logic handler of LogicHandlerID when it is in the current stage, else null.
    LogicHandler* HandlerInCurrentStage() const;

private:
    std::shared_ptr<ObjectID> _logicHandlerID;
    bool _ignoreCurrentStageCheck = false;
    std::shared_ptr<AnimatorTriggerEventData> _triggerEventData = std::make_shared<AnimatorTriggerEventData>();
    bool _ordinaryTriggerSent = false;
};

}  // namespace game
