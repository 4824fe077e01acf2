/*
 * Turns an animator's movement steps into running sums and acts on them. Start subscribes the
 * observer, and each step then reaches OnMovementStep, which ignores it while the observer is
 * inactive. Some observers act at once by signalling, rotating or writing a material, while others
 * leave the sum for Update to apply each frame.
 */
#include "objects/observers/delta_observers.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/rendering/material.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "logic/logic_handler.h"

namespace game {

float CumulatedAmount(ObserverDeltaCumulation mode, float step, float factor) {
    switch (mode) {
        case ObserverDeltaCumulation::Positive: return step > 0.0f ? factor * step : 0.0f;
        // Keeps the sign: step -0.2 with factor 10 adds -2, so the sum falls.
        case ObserverDeltaCumulation::Negative: return step < 0.0f ? factor * step : 0.0f;
        case ObserverDeltaCumulation::PositiveNegativeToPositive: return std::fabs(factor * step);
        case ObserverDeltaCumulation::Both: return factor * step;
    }
    return 0.0f;
}

void DeltaObserverBase::SubscribeSteps(ActionAnimatorTriggerMovableSimpleBase* animator) {
    // The handler captures this, so the subscription must not outlive the observer. It is bound to
    // the animator given here; setting another one later does not move it.
    if (animator) _stepSubscription = animator->AnimatorMovementDelta.Subscribe([this](float step) { OnMovementStep(step); });
}

void SignalTarget::SendSignal() { LogicHandler::SendSignalToLogicHandler(_logicHandlerID, &_signal); }

void DeltaAnimatorObserver::SetObserverActive(bool value) {
    BaseObserver::SetObserverActive(value);
    // Only switching on clears the sum; after switching off it can still be read.
    if (value) _currentValue = 0.0f;
}

void DeltaAnimatorObserver::Start() {
    BaseObserver::Start();
    // Discards a sum set before the first frame, even when the observer does not start active.
    _currentValue = 0.0f;
    SubscribeSteps(_linearAnimator.get());
}

void DeltaAnimatorObserver::OnMovementStep(float step) {
    if (!ObserverActive()) return;
    const bool counted = _positiveCumulation ? step > 0.0f : step < 0.0f;
    if (!counted) return;
    _currentValue += std::fabs(step);
    // With a trigger value of 0.25, steps of 0.1 signal first on the third (sum 0.3), then on each
    // further counted step.
    if (_currentValue >= TriggerValue()) SendSignal();
}

void DeltaAnimatorObserverAndObjectRotation::Update() {
    if (!ObserverActive()) return;
    // A trigger value of 0 gives no phase: any sum above 0 counts as reached.
    const float trigger = TriggerValue();
    // The ratio may pass 1: a sum of 0.5 over 0.25 gives 2, which goes through the curve before
    // ApplyAngles clamps.
    const float x = trigger == 0.0f ? (CurrentValue() > 0.0f ? 1.0f : 0.0f) : CurrentValue() / trigger;
    ApplyAngles(x);
}

void DeltaAnimatorRotatesObjectObserver::Start() {
    BaseObserver::Start();
    SubscribeSteps(_linearAnimator.get());
}

void DeltaAnimatorRotatesObjectObserver::OnMovementStep(float step) {
    if (!ObserverActive() || !ObjectToRotate) return;
    engine::Vector3 axis;
    switch (AxisOfRotation) {
        case Axis::X: axis = engine::Vector3::Right(); break;
        case Axis::Y: axis = engine::Vector3::Up(); break;
        case Axis::Z: axis = engine::Vector3::Forward(); break;
        default: return;
    }
    // The sign of the step sets the direction: Modificator 90 and step -0.5 turn by -45 degrees.
    ObjectToRotate->transform()->Rotate(axis, Modificator * step, engine::Space::Self);
}

void ObserveAndAnimateStateByPhaseSpecialWing::SetObserverActive(bool value) {
    BaseObserver::SetObserverActive(value);
    HoldWhileDriven(value);
}

void ObserveAndAnimateStateByPhaseSpecialWing::Start() {
    BaseObserver::Start();
    SubscribeSteps(_simpleAnimator.get());
}

void ObserveAndAnimateStateByPhaseSpecialWing::OnMovementStep(float step) {
    if (!ObserverActive() || !ObservingAnimator()) return;
    // With the default 0.01, a step of 10 moves the wing from 0.5 to 0.6.
    _currentValue = engine::Mathf::Clamp(_currentValue + _speedAnimWing * step, 0.0f, 1.0f);
}

void ObserveAndAnimateStateByPhaseSpecialWing::Update() {
    const float dt = engine::Time::deltaTime();
    // The clamp ends at 0.5 so the return cannot overshoot: from 0.52 with dt 0.1 and speed 0.5
    // the result is 0.5, not 0.47.
    if (_currentValue > 0.5f) _currentValue = engine::Mathf::Clamp(_currentValue - dt * _speedAnimToDefault, 0.5f, 1.0f);
    else if (_currentValue < 0.5f) _currentValue = engine::Mathf::Clamp(_currentValue + dt * _speedAnimToDefault, 0.0f, 0.5f);
    PlayAt(_currentValue);
}

void ObserveDeltaAndAnimateState::SetObserverActive(bool value) {
    BaseObserver::SetObserverActive(value);
    HoldWhileDriven(value);
}

void ObserveDeltaAndAnimateState::Start() {
    BaseObserver::Start();
    _currentValue = 0.0f;
    SubscribeSteps(_simpleAnimator.get());
}

void ObserveDeltaAndAnimateState::OnMovementStep(float step) {
    if (!ObserverActive()) return;
    // With the default factor 10, a step of 0.02 adds 0.2; a second makes 0.4 and passes the
    // default trigger value of 0.25.
    _currentValue += CumulatedAmount(cumulationObserver, step, _speedAnim);
    // Not clamped: a sum above 1 reaches the state machine unchanged.
    PlayAt(std::fabs(_currentValue));
    if (std::fabs(_currentValue) >= _triggerValue) SendSignal();
}

// Floor, not truncation, keeps negative values in range: 1.25 becomes 0.25 and -0.25 becomes 0.75.
void ObserveShiftingBelt::SetCurrentVal(float v) { currentVal = v - std::floor(v); }

void ObserveShiftingBelt::Start() {
    BaseObserver::Start();
    // Must come before any Refresh, which writes through the resolved identifier.
    ResolveParam();
    SubscribeSteps(SimpleAnimator.get());
    if (InitParam && SimpleAnimator) Refresh();
}

void ObserveShiftingBelt::OnMovementStep(float step) {
    if (!ObserverActive()) return;
    if (const float amount = CumulatedAmount(cumulationObserverer, step, deltaModificator); amount != 0.0f)
        SetCurrentVal(currentVal + amount);
    Refresh();
}

void ObserveShiftingBelt::Refresh() const {
    if (engine::Material* material = MaterialToWrite()) material->SetFloat(CashedParam, currentVal);
}

}  // namespace game
