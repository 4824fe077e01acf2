/*
 * Moves a position between a low and a high end and reports what happens to it. An engine callback
 * enters Frame, which either counts time for a resting animator or calls AnimatorUpdate; where
 * that runs RunOneAxisFrame, a speed and direction are chosen, and the step passes through
 * CheckColisionUpdate to UpdateAxisPosition, which stores it, places the object and raises events.
 * Grab, release and contact change the flags that the next frame reads. They also wake the
 * animator, since a resting one would not look at those flags.
 */
#include "objects/action_animator_trigger_movable_simple_base.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/transform.h"
#include "engine/time.h"
#include "foundation/game_trace.h"
#include "objects/observers/phase_observers.h"
#include "objects/snapshot.h"
#include "objects/tuning_changes.h"

namespace game {

namespace {
float SignOf(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }
}  // namespace

void ActionAnimatorTriggerMovableSimpleBase::SetInitPhase(float value) { _initPhase = engine::Mathf::Clamp01(value); }

void ActionAnimatorTriggerMovableSimpleBase::SpecialInit() {
    Wake();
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

// RunOneAxisFrame counts the same seconds itself, so an override that calls it must not call this
// one too, or the time since the release would run at double speed.
void ActionAnimatorTriggerMovableSimpleBase::AnimatorUpdate() {
    if (!InInputManagerInfluence()) _elapsedTimeFromFinishing += engine::Time::deltaTime();
}

void ActionAnimatorTriggerMovableSimpleBase::InitActionAnimator() {
    Wake();
    ActionAnimatorTriggerMovableBase::InitActionAnimator();
    if (!_trueInitDone) TrueInitAnimator();
}

void ActionAnimatorTriggerMovableSimpleBase::FinishingActionAnimation(ActionObject*) {
    SetInInputManagerInfluence(false);
    SetElapsedTimeFromFinishing(0.0f);
}

void ActionAnimatorTriggerMovableSimpleBase::CheckImmediateTriggers() {
    for (const auto& range : Snapshot(_immediateTriggers))
        if (PhaseInfo::IsInPhaseRange(range.get(), CurrentPhase())) FireEventImmediateTriggerEvent();
}

void ActionAnimatorTriggerMovableSimpleBase::CheckOrdinaryTriggers() {
    if (OrdinaryTriggerSent()) return;
    // Read once, so a handler that moves the object does not change which ranges match; the
    // immediate check reads the phase anew for each range.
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

// With ends 0 and 1, a target of 0.8 and a block at 0.6 on the way up, the result is 0.6. A snap
// held up by an obstacle can so count as arrived; measured to 0.8, the remaining 0.2 would never
// shrink.
float ActionAnimatorTriggerMovableSimpleBase::ReachableTarget(float target) const {
    const float low = _inCollisionFromEndToStart ? _distanceBeforeCollisionUpdateFromEndToStart : AxisLow();
    const float high = _inCollisionFromStartToEnd ? _distanceBeforeCollisionUpdateFromStartToEnd : AxisHigh();
    return std::fmax(low, std::fmin(target, high));
}

void ActionAnimatorTriggerMovableSimpleBase::RunOneAxisFrame() {
    const float dt = engine::Time::deltaTime();
    if (!InInputManagerInfluence()) _elapsedTimeFromFinishing += dt;
    if (!AnimatedActionObject() || !AxisGeometryReady()) {
        // Nothing to move until a setter gives it one (a reference that went null stays null).
        RestIfEndsFixed();
        return;
    }
    const AnimatorMovableSimpleData* data = _animatorData_MovableSimple.get();

    if (InInputManagerInfluence()) {
        const HeldGap held = MeasureHeldGap(MovementThresholds());
        if (held.skip) return;
        const float gap = held.gap;
        if (gap >= held.threshold) {
            _axisSpeed = data ? std::fmax(0.0f, data->Speed().Evaluate(gap)) : 0.0f;
            float step = dt * _axisSpeed * _axisDirection;
            // Keeps the object from passing the finger and turning back on the next frame: speed 5
            // over 0.02 seconds gives 0.1, which a gap of 0.05 cuts to 0.05.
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

    bool quiet = true;  // nothing raised so far
    if (const PhaseInfo* snap = HoldingSnap()) {
        if (!_snapping) {
            FireAnimatorSnapStartEvent();
            quiet = false;
        }
        _snapping = true;
        // Worked out again on each frame that finds a snap range, since the ends may move. Ends
        // -90 and 90 with snap phase 0.75 give 45.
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
        if (!_snapEndEventCalled) {
            FireAnimatorSnapEndEvent(false);
            _snapEndEventCalled = true;
            quiet = false;
        }
    } else if (IsInAnyCollision()) {
        _axisSpeed = 0.0f;
    } else {
        // The curve value is a deceleration: speed 1 with a value of 2 over 0.02 seconds becomes
        // 0.96. Without data the speed stays as it is and the glide goes on.
        if (data) _axisSpeed = std::fmax(0.0f, _axisSpeed - data->Inertia().Evaluate(_elapsedTimeFromFinishing) * dt);
        if (_axisSpeed != 0.0f) {
            CheckColisionUpdate(dt * _axisSpeed * _axisDirection);
            return;
        }
        // Speed 0 alone is not enough for resting, because a negative curve value later on is
        // subtracted too and would set the object moving again.
        quiet = InertiaSettled();
    }
    if (_actionObjectMoving) {
        _actionObjectMoving = false;
        CheckImmediateTriggers();
        FireEventActionObjectStoppedMoving();
        return;
    }
    // The next frames would find the same and do the same: nothing but count the seconds.
    if (quiet) RestIfEndsFixed();
}

void ActionAnimatorTriggerMovableSimpleBase::RestIfEndsFixed() {
    if (!AxisEndsFixed()) return;
    _restingSince = TuningChanges::Count();
    Rest();
}

bool ActionAnimatorTriggerMovableSimpleBase::InertiaSettled() const {
    const AnimatorMovableSimpleData* data = _animatorData_MovableSimple.get();
    if (!data) return true;
    const NormalizedXYCurve& inertia = data->Inertia();
    const std::vector<engine::Keyframe>& keys = inertia.Curve().keys();
    if (keys.empty()) return true;
    // The seconds only grow, and past the last key the curve holds its value (a time that is not a
    // number reads the first key's).
    const float at = _elapsedTimeFromFinishing / inertia.Max_X();
    // With Max_X 2 and the last key at 1, this can hold from 2 seconds after the release; before
    // that, a key still to come might be negative.
    return !(at < keys.back().time) && !(keys.back().value < 0.0f) && !(keys.front().value < 0.0f);
}

void ActionAnimatorTriggerMovableSimpleBase::Update() {
    if (!UseFixedUpdate()) Frame();
}

void ActionAnimatorTriggerMovableSimpleBase::FixedUpdate() {
    if (UseFixedUpdate()) Frame();
}

void ActionAnimatorTriggerMovableSimpleBase::Frame() {
    if (Resting()) {
        // The count is not tied to one animator, so a change made for another also ends the rest;
        // after a full frame this one may rest again.
        if (_restingSince == TuningChanges::Count()) {
            // All the frame procedure would do.
            if (!InInputManagerInfluence()) _elapsedTimeFromFinishing += engine::Time::deltaTime();
            return;
        }
        Wake();  // a snap range or a tuning asset changed
    }
    AnimatorUpdate();
}

// The side is judged by _axisDirection, not by the sign of step, so the direction must be set
// first. It must be exactly 1 or -1 to free a blocked object; with other values the object stays
// where it is.
void ActionAnimatorTriggerMovableSimpleBase::CheckColisionUpdate(float step) {
    Wake();
    if (!_inCollisionFromStartToEnd && !_inCollisionFromEndToStart) {
        UpdateAxisPosition(step);
    } else if ((_inCollisionFromStartToEnd && _axisDirection == -1.0f) || (_inCollisionFromEndToStart && _axisDirection == 1.0f)) {
        UpdateAxisPosition(step);
        ResetCollisions();
    }
}

void ActionAnimatorTriggerMovableSimpleBase::UpdateAxisPosition(float step) {
    Wake();
    // Recorded before the step, so a contact caused by the step can undo it: moving from 0.4 to
    // 0.5 and touching something leads back to 0.4. A blocked side keeps its old value until the
    // block is cleared.
    if (!_inCollisionFromStartToEnd) _distanceBeforeCollisionUpdateFromStartToEnd = AxisPosition();
    if (!_inCollisionFromEndToStart) _distanceBeforeCollisionUpdateFromEndToStart = AxisPosition();
    const float accepted = SignOf(MovementThresholds().acceptedDirection);
    // A refused step ends here without a movement event or trigger check. With accepted direction
    // 1, a step of 0 is refused as well as a negative one.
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
        // A step across the target lands exactly on it: from 0.45 with a step of 0.1 and a target
        // of 0.5, the position becomes 0.5, not 0.55. The start is announced first, so that
        // listeners get a start before the stop even when one step does it all. A step that
        // neither crosses the target nor comes nearer to it is dropped.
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
        // Compares the stored value, not next, because storing may clamp: at the high end 1.0 a
        // step of 0.1 leaves 1.0, which counts as standing still and ends the movement.
        if (AxisPosition() != old) {
            PlaceObject();
            startMoving();
        } else if (_actionObjectMoving) {
            _actionObjectMoving = false;
            FireEventActionObjectStoppedMoving();
        }
    }
    // Raised even when the position did not change. By default it reports the real change: from
    // 0.95 with a step of 0.1 and an end at 1.0, that is 0.05.
    FireAnimatorMovementDeltaEvent(PositionDelta(old, AxisPosition(), step));
    CheckImmediateTriggers();
}

void ActionAnimatorTriggerMovableSimpleBase::OneAxisGrab(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    Wake();
    ActionAnimatorBase::InitActionAnimation(firstPointOnInputPlane, from);
    SetOrdinaryTriggerSent(false);
    // Must come before the two flags are cleared. A snap that already reported its arrival is not
    // reported again as cut.
    if (_snapping && !_snapEndEventCalled) FireAnimatorSnapEndEvent(true);
    _snapping = false;
    _snapEndEventCalled = false;
    // Grabbing the object recorded at the last reset keeps its blocks, so letting go and taking
    // hold again does not push it through the obstacle.
    if (from != AfterInitAnimatedActionObject()) ResetCollisions();
}

void ActionAnimatorTriggerMovableSimpleBase::OneAxisRelease() {
    SetInInputManagerInfluence(false);
    SetElapsedTimeFromFinishing(0.0f);
    // Tests the phase at the moment of release, before a glide or snap carries the object further.
    CheckOrdinaryTriggers();
}

void ActionAnimatorTriggerMovableSimpleBase::OneAxisEnterCollider(ActionObject* fromActionObject, engine::Collider* other) {
    Wake();
    ActionAnimatorBase::EnterCollider(fromActionObject, other);
    // Contact with an object that is not moving sets no block, as there is no side it was heading
    // for and no step to undo.
    if (!_actionObjectMoving) return;
    if (_axisDirection == 1.0f) {
        _inCollisionFromStartToEnd = true;
        SetAxisPosition(_distanceBeforeCollisionUpdateFromStartToEnd);
    } else if (_axisDirection == -1.0f) {
        _inCollisionFromEndToStart = true;
        SetAxisPosition(_distanceBeforeCollisionUpdateFromEndToStart);
    }
    PlaceObject();
}

void ActionAnimatorTriggerMovableSimpleBase::OneAxisResetCollisions() {
    Wake();
    _inCollisionFromStartToEnd = false;
    _inCollisionFromEndToStart = false;
    SetAfterInitAnimatedActionObject(AnimatedActionObject());
}

}  // namespace game
