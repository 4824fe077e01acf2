#include "objects/action_animator_trigger_movable_simple_base.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/transform.h"
#include "engine/time.h"
#include "foundation/game_trace.h"
#include "objects/observers/phase_observers.h"
#include "objects/snapshot.h"

namespace game {

namespace {
float SignOf(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }
}  // namespace

void ActionAnimatorTriggerMovableSimpleBase::SetInitPhase(float value) { _initPhase = engine::Mathf::Clamp01(value); }

void ActionAnimatorTriggerMovableSimpleBase::SpecialInit() {
    _trueInitDone = true;
    TrueInitAnimator();
}

engine::GameObject* ActionAnimatorTriggerMovableSimpleBase::HitPointWatcher() {
    if (!_hitPointWatcher) {
        _hitPointWatcher = engine::GameObject::Create("SYS_HitPointWatcher");
        _hitPointWatcher->transform()->SetPosition(transform()->position());
        _hitPointWatcher->transform()->SetParent(transform(), true);
    }
    return _hitPointWatcher.get();
}

void ActionAnimatorTriggerMovableSimpleBase::FireAnimatorMovementDeltaEvent(float movementDelta) {
    AnimatorMovementDelta.Raise(movementDelta);
    SendMovementEvent(AnimatorMovementTypeEnum::DeltaMoving);
}

void ActionAnimatorTriggerMovableSimpleBase::FireAnimatorSnapStartEvent() {
    AnimatorSnapStart.Raise(this, false);
    GameTrace::Write(GameTrace::Kind::Mechanism, [this] { return "snap start " + gameObject()->name(); });
}

void ActionAnimatorTriggerMovableSimpleBase::FireAnimatorSnapEndEvent(bool stoppedByUser) {
    AnimatorSnapEnd.Raise(this, stoppedByUser);
    GameTrace::Write(GameTrace::Kind::Mechanism,
                     [&] { return (stoppedByUser ? "snap cut " : "snap end ") + gameObject()->name(); });
    ObserveAndSetAngleValueLinear::TracePoses(*this);
}

void ActionAnimatorTriggerMovableSimpleBase::AnimatorUpdate() {
    if (!InInputManagerInfluence()) _elapsedTimeFromFinishing += engine::Time::deltaTime();
}

void ActionAnimatorTriggerMovableSimpleBase::InitActionAnimator() {
    ActionAnimatorTriggerMovableBase::InitActionAnimator();
    if (!_trueInitDone) TrueInitAnimator();
}

void ActionAnimatorTriggerMovableSimpleBase::FinishingActionAnimation(ActionObject*) {
    SetInInputManagerInfluence(false);
    _elapsedTimeFromFinishing = 0.0f;
}

void ActionAnimatorTriggerMovableSimpleBase::CheckImmediateTriggers() {
    for (const auto& range : Snapshot(_immediateTriggers))
        if (PhaseInfo::IsInPhaseRange(range.get(), CurrentPhase())) FireEventImmediateTriggerEvent();
}

void ActionAnimatorTriggerMovableSimpleBase::CheckOrdinaryTriggers() {
    if (OrdinaryTriggerSent()) return;
    const float phase = CurrentPhase();
    for (const auto& range : Snapshot(_ordinaryTriggers))
        if (PhaseInfo::IsInPhaseRange(range.get(), phase)) FireEventOrdinaryTriggerEvent();
}

const PhaseInfo* ActionAnimatorTriggerMovableSimpleBase::HoldingSnap() const {
    const float phase = CurrentPhase();
    for (const auto& snap : _snaps)
        if (PhaseInfo::IsInPhaseRange(snap.get(), phase)) return snap.get();
    return nullptr;
}

float ActionAnimatorTriggerMovableSimpleBase::ReachableTarget(float target) const {
    const float low = InCollisionFromEndToStart ? DistanceBeforeCollisionUpdateFromEndToStart : AxisLow();
    const float high = InCollisionFromStartToEnd ? DistanceBeforeCollisionUpdateFromStartToEnd : AxisHigh();
    return std::fmax(low, std::fmin(target, high));
}

void ActionAnimatorTriggerMovableSimpleBase::RunOneAxisFrame() {
    const float dt = engine::Time::deltaTime();
    if (!InInputManagerInfluence()) _elapsedTimeFromFinishing += dt;
    if (!AnimatedActionObject() || !AxisGeometryReady()) return;
    const AnimatorMovableSimpleData* data = _animatorData_MovableSimple.get();

    if (InInputManagerInfluence()) {
        const HeldGap held = MeasureHeldGap(MovementThresholds());
        if (held.skip) return;
        const float gap = held.gap;
        if (gap >= held.threshold) {
            _axisSpeed = data ? std::fmax(0.0f, data->Speed().Evaluate(gap)) : 0.0f;
            float step = dt * _axisSpeed * _axisDirection;
            if (held.limitStepAtGap && std::fabs(step) > gap) step = gap * _axisDirection;
            CheckColisionUpdate(step);
            AfterHeldStep();
        } else if (_actionObjectMoving) {
            _actionObjectMoving = false;
            _axisSpeed = 0.0f;
            CheckImmediateTriggers();
            FireEventActionObjectStoppedMoving();
        }
        return;
    }

    if (const PhaseInfo* snap = HoldingSnap()) {
        if (!_snapping) FireAnimatorSnapStartEvent();
        _snapping = true;
        _axisSnapTarget = AxisLow() + snap->Phase() * (AxisHigh() - AxisLow());
    }
    if (_snapping) {
        const float x = AxisPosition();
        _axisDirection = x < _axisSnapTarget ? 1.0f : -1.0f;
        const float remaining = std::fabs(x - ReachableTarget(_axisSnapTarget));
        if (remaining >= MovementThresholds().minimalSnappingMovement) {
            _axisSpeed = data ? std::fmax(0.0f, data->SnapSpeed().Evaluate(remaining)) : 0.0f;
            CheckColisionUpdate(dt * _axisSpeed * _axisDirection);
            return;
        }
        _axisSpeed = 0.0f;
        if (!SnapEndEventCalled) {
            FireAnimatorSnapEndEvent(false);
            SnapEndEventCalled = true;
        }
    } else if (IsInAnyCollision()) {
        _axisSpeed = 0.0f;
    } else {
        if (data) _axisSpeed = std::fmax(0.0f, _axisSpeed - data->Inertia().Evaluate(_elapsedTimeFromFinishing) * dt);
        if (_axisSpeed != 0.0f) {
            CheckColisionUpdate(dt * _axisSpeed * _axisDirection);
            return;
        }
    }
    if (_actionObjectMoving) {
        _actionObjectMoving = false;
        CheckImmediateTriggers();
        FireEventActionObjectStoppedMoving();
    }
}

void ActionAnimatorTriggerMovableSimpleBase::CheckColisionUpdate(float step) {
    if (!InCollisionFromStartToEnd && !InCollisionFromEndToStart) {
        UpdateAxisPosition(step);
    } else if ((InCollisionFromStartToEnd && _axisDirection == -1.0f) || (InCollisionFromEndToStart && _axisDirection == 1.0f)) {
        UpdateAxisPosition(step);
        ResetCollisions();
    }
}

void ActionAnimatorTriggerMovableSimpleBase::UpdateAxisPosition(float step) {
    if (!InCollisionFromStartToEnd) DistanceBeforeCollisionUpdateFromStartToEnd = AxisPosition();
    if (!InCollisionFromEndToStart) DistanceBeforeCollisionUpdateFromEndToStart = AxisPosition();
    const float accepted = SignOf(MovementThresholds().acceptedDirection);
    if (accepted != 0.0f && SignOf(step) != accepted) return;

    const float old = AxisPosition();
    const float next = old + step;
    auto startMoving = [this] {
        if (_actionObjectMoving) return;
        _actionObjectMoving = true;
        FireEventActionObjectStartedMoving();
    };
    if (_snapping) {
        const float t = _axisSnapTarget;
        if ((old < t && next > t) || (old >= t && next < t)) {
            startMoving();
            SetAxisPosition(t);
            PlaceObject();
            _axisSpeed = 0.0f;
            _actionObjectMoving = false;
            FireEventActionObjectStoppedMoving();
        } else if (std::fabs(next - t) < std::fabs(old - t)) {
            SetAxisPosition(next);
            PlaceObject();
            startMoving();
        }
    } else {
        SetAxisPosition(next);
        if (AxisPosition() != old) {
            PlaceObject();
            startMoving();
        } else if (_actionObjectMoving) {
            _actionObjectMoving = false;
            FireEventActionObjectStoppedMoving();
        }
    }
    FireAnimatorMovementDeltaEvent(PositionDelta(old, AxisPosition(), step));
    CheckImmediateTriggers();
}

void ActionAnimatorTriggerMovableSimpleBase::OneAxisGrab(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    ActionAnimatorBase::InitActionAnimation(firstPointOnInputPlane, from);
    SetOrdinaryTriggerSent(false);
    if (_snapping && !SnapEndEventCalled) FireAnimatorSnapEndEvent(true);
    _snapping = false;
    SnapEndEventCalled = false;
    if (from != AfterInitAnimatedActionObject()) ResetCollisions();
}

void ActionAnimatorTriggerMovableSimpleBase::OneAxisRelease() {
    SetInInputManagerInfluence(false);
    _elapsedTimeFromFinishing = 0.0f;
    CheckOrdinaryTriggers();
}

void ActionAnimatorTriggerMovableSimpleBase::OneAxisEnterCollider(ActionObject* fromActionObject, engine::Collider* other) {
    ActionAnimatorBase::EnterCollider(fromActionObject, other);
    if (!_actionObjectMoving) return;
    if (_axisDirection == 1.0f) {
        InCollisionFromStartToEnd = true;
        SetAxisPosition(DistanceBeforeCollisionUpdateFromStartToEnd);
    } else if (_axisDirection == -1.0f) {
        InCollisionFromEndToStart = true;
        SetAxisPosition(DistanceBeforeCollisionUpdateFromEndToStart);
    }
    PlaceObject();
}

void ActionAnimatorTriggerMovableSimpleBase::OneAxisResetCollisions() {
    InCollisionFromStartToEnd = false;
    InCollisionFromEndToStart = false;
    SetAfterInitAnimatedActionObject(AnimatedActionObject());
}

}  // namespace game
