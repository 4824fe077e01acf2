#pragma once
// Observers that follow how far a mechanism moves rather than where it stands: each takes every
// movement step of one simple animator (its own unit, positive towards phase 1) while it is active,
// keeps a running sum and signals a logic handler, scrubs a state, turns objects or scrolls a belt.
// The step handler is subscribed at first-frame start and dropped with the observer.

#include <memory>
#include <string>

#include "engine/event.h"
#include "logic/events/custom_signal_event_data.h"
#include "objects/action_animator_trigger_movable_simple_base.h"
#include "objects/observers/base_observer.h"
#include "objects/observers/observer_targets.h"

namespace game {

class ObjectID;

// Which steps count and how.
enum class ObserverDeltaCumulation { Positive = 0, Negative = 1, PositiveNegativeToPositive = 2, Both = 3 };
// The amount factor × step adds under mode (0 when the step does not count).
float CumulatedAmount(ObserverDeltaCumulation mode, float step, float factor);

class DeltaObserverBase : public BaseObserver {
protected:
    // Subscribes OnMovementStep to the animator's movement steps; nothing without an animator.
    void SubscribeSteps(ActionAnimatorTriggerMovableSimpleBase* animator);
    virtual void OnMovementStep(float step) = 0;
    // A destroyed component is freed only at the end of the frame: it lets go of the animator at once.
    void OnDestroy() override { _stepSubscription.Reset(); }

private:
    engine::Subscription _stepSubscription;
};

// A custom signal to the logic handler of an identified object, sent with one reused payload.
class SignalTarget {
public:
    const std::shared_ptr<ObjectID>& LogicHandlerID() const { return _logicHandlerID; }
    void SetLogicHandlerID(std::shared_ptr<ObjectID> id) { _logicHandlerID = std::move(id); }
    const std::string& SignalValue() const { return _signal.CustomSignal; }
    void SetSignalValue(std::string signal) { _signal.CustomSignal = std::move(signal); }

protected:
    // Dropped silently without an identifier, a signal or a handler.
    void SendSignal();

private:
    std::shared_ptr<ObjectID> _logicHandlerID;
    CustomSignalEventData _signal;
};

// Sums forward (or backward) step magnitudes and signals on every counted step once the sum has
// reached the trigger value. Switching it on starts the sum again.
class DeltaAnimatorObserver : public DeltaObserverBase, public SignalTarget {
public:
    ActionAnimatorTriggerMovableSimpleBase* LinearAnimator() const { return _linearAnimator.get(); }
    void SetLinearAnimator(ActionAnimatorTriggerMovableSimpleBase* a) { _linearAnimator = a; }
    float TriggerValue() const { return _triggerValue; }
    void SetTriggerValue(float v) { _triggerValue = v; }
    bool PositiveCumulation() const { return _positiveCumulation; }
    void SetPositiveCumulation(bool v) { _positiveCumulation = v; }
    float CurrentValue() const { return _currentValue; }
    void SetCurrentValue(float v) { _currentValue = v; }

    void SetObserverActive(bool value) override;

protected:
    void Start() override;
    void OnMovementStep(float step) override;

private:
    engine::Ref<ActionAnimatorTriggerMovableSimpleBase> _linearAnimator;
    float _triggerValue = 0.25f;
    bool _positiveCumulation = true;
    float _currentValue = 0.0f;
};

// A delta observer that also turns objects by its sum over the trigger value, as the angle
// observer turns them by a phase: the end angles are reached at the trigger value.
class DeltaAnimatorObserverAndObjectRotation : public DeltaAnimatorObserver, public ObjectsAngleTarget {
protected:
    void Update() override;
};

// Turns an object about one of its own axes by Modificator degrees per unit of step.
class DeltaAnimatorRotatesObjectObserver : public DeltaObserverBase {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    ActionAnimatorTriggerMovableSimpleBase* LinearAnimator() const { return _linearAnimator.get(); }
    void SetLinearAnimator(ActionAnimatorTriggerMovableSimpleBase* a) { _linearAnimator = a; }
    engine::Ref<engine::GameObject> ObjectToRotate;
    Axis AxisOfRotation = Axis::X;
    float Modificator = 1.0f;

protected:
    void Start() override;
    void OnMovementStep(float step) override;

private:
    engine::Ref<ActionAnimatorTriggerMovableSimpleBase> _linearAnimator;
};

// A wing pushed by the movement that springs back to the middle by itself.
class ObserveAndAnimateStateByPhaseSpecialWing : public DeltaObserverBase, public AnimatorStateTarget {
public:
    ActionAnimatorTriggerMovableSimpleBase* SimpleAnimator() const { return _simpleAnimator.get(); }
    void SetSimpleAnimator(ActionAnimatorTriggerMovableSimpleBase* a) { _simpleAnimator = a; }
    bool InvertShourcePhase() const { return _invertSourcePhase; }
    void SetInvertShourcePhase(bool v) { _invertSourcePhase = v; }
    float SpeedAnimToDefault() const { return _speedAnimToDefault; }
    void SetSpeedAnimToDefault(float v) { _speedAnimToDefault = v; }
    float SpeedAnimWing() const { return _speedAnimWing; }
    void SetSpeedAnimWing(float v) { _speedAnimWing = v; }
    float CurrentValue() const { return _currentValue; }
    void SetCurrentValue(float v) { _currentValue = v; }

    void SetObserverActive(bool value) override;

protected:
    void Awake() override { HashStateName(); }
    void Start() override;
    void Update() override;
    void OnMovementStep(float step) override;

private:
    engine::Ref<ActionAnimatorTriggerMovableSimpleBase> _simpleAnimator;
    bool _invertSourcePhase = false;  // kept in the data, read by nothing
    float _speedAnimToDefault = 0.5f;
    float _speedAnimWing = 0.01f;
    float _currentValue = 0.5f;
};

// Scrubs a state by the signed running sum of the steps and signals once its magnitude reaches the
// trigger value, on every step after that.
class ObserveDeltaAndAnimateState : public DeltaObserverBase, public AnimatorStateTarget, public SignalTarget {
public:
    using ObserverDeltaCumulation = game::ObserverDeltaCumulation;

    ActionAnimatorTriggerMovableSimpleBase* SimpleAnimator() const { return _simpleAnimator.get(); }
    void SetSimpleAnimator(ActionAnimatorTriggerMovableSimpleBase* a) { _simpleAnimator = a; }
    float TriggerValue() const { return _triggerValue; }
    void SetTriggerValue(float v) { _triggerValue = v; }
    bool PositiveCumulation() const { return _positiveCumulation; }
    void SetPositiveCumulation(bool v) { _positiveCumulation = v; }
    ObserverDeltaCumulation CumulationObserver() const { return cumulationObserver; }
    void SetCumulationObserver(ObserverDeltaCumulation v) { cumulationObserver = v; }
    float SpeedAnim() const { return _speedAnim; }
    void SetSpeedAnim(float v) { _speedAnim = v; }
    float CurrentValue() const { return _currentValue; }
    void SetCurrentValue(float v) { _currentValue = v; }

    void SetObserverActive(bool value) override;

protected:
    void Awake() override { HashStateName(); }
    void Start() override;
    void OnMovementStep(float step) override;

private:
    engine::Ref<ActionAnimatorTriggerMovableSimpleBase> _simpleAnimator;
    float _triggerValue = 0.25f;
    bool _positiveCumulation = true;  // kept in the data, read by nothing
    ObserverDeltaCumulation cumulationObserver = ObserverDeltaCumulation::Positive;
    float _speedAnim = 10.0f;
    float _currentValue = 0.0f;
};

// Scrolls a float parameter of a belt's material by the steps, wrapped into [0, 1).
class ObserveShiftingBelt : public DeltaObserverBase, public ObserverSimpleAnimator, public RenderParamTarget {
public:
    using ObserverDeltaCumulation = game::ObserverDeltaCumulation;

    ObserveShiftingBelt() : RenderParamTarget("_TimeProp") {}

    ObserverDeltaCumulation cumulationObserverer = ObserverDeltaCumulation::Both;
    engine::Ref<ActionAnimatorTriggerMovableSimpleBase> SimpleAnimator;
    float deltaModificator = 1.0f;
    bool InitParam = true;

    float CurrentVal() const { return currentVal; }
    // x minus the largest whole number not above x.
    void SetCurrentVal(float v);
    void setObserverByCustomPhase(float) override {}

protected:
    void Start() override;
    void OnMovementStep(float step) override;

private:
    void Refresh() const;

    float currentVal = 0.0f;
};

}  // namespace game
