#pragma once
// The one-axis animator: a phase 0..1, snaps after release, immediate and ordinary trigger ranges,
// movement and snap events, shared tuning data and an initial phase. It also holds the frame, step,
// collision, grab and release procedures that the linear and angular animators share, written on a
// position between a low and a high end.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/event.h"
#include "objects/action_animator_trigger_movable_base.h"
#include "objects/animator_movable_simple_data.h"
#include "objects/phase_info.h"

namespace game {

class ActionAnimatorTriggerMovableSimpleBase : public ActionAnimatorTriggerMovableBase {
public:
    using AnimatorMovementEvent = engine::Event<float>;
    using SnapAnimatorEvent = engine::Event<ActionAnimatorTriggerMovableSimpleBase*, bool>;
    using PhaseList = std::vector<std::shared_ptr<PhaseInfo>>;

    AnimatorMovementEvent AnimatorMovementDelta;
    // Snapping towards a snap phase began (stoppedByUser is always false).
    SnapAnimatorEvent AnimatorSnapStart;
    // Snapping ended: arrived (false) or cut by a new grab (true).
    SnapAnimatorEvent AnimatorSnapEnd;

    virtual float CurrentPhase() const = 0;
    // Applies the initial phase; empty here.
    virtual void TrueInitAnimator() {}
    // Applies the initial phase now and keeps the first-frame start from applying it again.
    void SpecialInit();

    // The snap-end event of the current snap was raised.
    bool SnapEndEventCalled() const { return _snapEndEventCalled; }
    void SetSnapEndEventCalled(bool value) { Write(_snapEndEventCalled, value); }
    // Blocked while moving towards the high end, towards the low end.
    bool InCollisionFromStartToEnd() const { return _inCollisionFromStartToEnd; }
    void SetInCollisionFromStartToEnd(bool value) { Write(_inCollisionFromStartToEnd, value); }
    bool InCollisionFromEndToStart() const { return _inCollisionFromEndToStart; }
    void SetInCollisionFromEndToStart(bool value) { Write(_inCollisionFromEndToStart, value); }
    // The last free position on each side.
    float DistanceBeforeCollisionUpdateFromStartToEnd() const { return _distanceBeforeCollisionUpdateFromStartToEnd; }
    void SetDistanceBeforeCollisionUpdateFromStartToEnd(float value) { Write(_distanceBeforeCollisionUpdateFromStartToEnd, value); }
    float DistanceBeforeCollisionUpdateFromEndToStart() const { return _distanceBeforeCollisionUpdateFromEndToStart; }
    void SetDistanceBeforeCollisionUpdateFromEndToStart(float value) { Write(_distanceBeforeCollisionUpdateFromEndToStart, value); }

    const std::shared_ptr<AnimatorMovableSimpleData>& AnimatorData_MovableSimple() const { return _animatorData_MovableSimple; }
    void SetAnimatorData_MovableSimple(std::shared_ptr<AnimatorMovableSimpleData> data) {
        Write(_animatorData_MovableSimple, std::move(data));
    }
    const PhaseList& Snaps() const { return _snaps; }
    // Wakes a resting animator, as the caller may change the list; do not keep the reference.
    PhaseList& Snaps() {
        Wake();
        return _snaps;
    }
    void SetSnaps(PhaseList list) { Write(_snaps, std::move(list)); }
    PhaseList& ImmediateTriggers() { return _immediateTriggers; }
    void SetImmediateTriggers(PhaseList list) { _immediateTriggers = std::move(list); }
    PhaseList& OrdinaryTriggers() { return _ordinaryTriggers; }
    void SetOrdinaryTriggers(PhaseList list) { _ordinaryTriggers = std::move(list); }
    float InitPhase() const { return _initPhase; }
    void SetInitPhase(float value);
    bool InitObjectPositionOnStartUp() const { return _initObjectPositionOnStartUp; }
    void SetInitObjectPositionOnStartUp(bool value) { _initObjectPositionOnStartUp = value; }
    bool InitSnappingValue() const { return _initSnappingValue; }
    void SetInitSnappingValue(bool value) { _initSnappingValue = value; }
    bool InitSnapEndEventCalled() const { return _initSnapEndEventCalled; }
    void SetInitSnapEndEventCalled(bool value) { _initSnapEndEventCalled = value; }
    bool Snapping() const { return _snapping; }
    void SetSnapping(bool value) { Write(_snapping, value); }
    bool ActionObjectMoving() const { return _actionObjectMoving; }
    void SetActionObjectMoving(bool value) { Write(_actionObjectMoving, value); }
    float ElapsedTimeFromFinishing() const { return _elapsedTimeFromFinishing; }
    void SetElapsedTimeFromFinishing(float value) { Write(_elapsedTimeFromFinishing, value); }

    void FireAnimatorMovementDeltaEvent(float movementDelta);
    void FireAnimatorSnapStartEvent();
    void FireAnimatorSnapEndEvent(bool stoppedByUser);

    void AnimatorUpdate() override;
    void InitActionAnimator() override;
    void FinishingActionAnimation(ActionObject* from) override;

    // The shared procedures, public as the concrete animators name them.
    // The immediate-trigger check: every range that holds the phase fires, in list order.
    void CheckImmediateTriggers();
    // The release check: each ordinary range that holds the phase at this moment, until one is sent.
    void CheckOrdinaryTriggers();
    bool IsInAnyCollision() const { return _inCollisionFromStartToEnd || _inCollisionFromEndToStart; }
    // The child that tells the direction of a drag; made on first access at the animator's position.
    engine::GameObject* HitPointWatcher();

protected:
    // The frame callbacks: a resting animator only lets the seconds since its release run on (see Rest).
    void Update() override;
    void FixedUpdate() override;
    // Stores a value that the frame reads and wakes the animator.
    template <typename T, typename V> void Write(T& field, V&& value) {
        field = std::forward<V>(value);
        Wake();
    }

    struct Thresholds {
        float minimalMovement;
        float minimalSnappingMovement;
        float acceptedDirection;
    };

    // The position and its ends, in the concrete animator's units.
    virtual float AxisPosition() const = 0;
    // Stores a new position (clamped, or wrapped for a looped axis).
    virtual void SetAxisPosition(float value) = 0;
    virtual float AxisLow() const = 0;
    virtual float AxisHigh() const = 0;
    // Writes the position to the scene.
    virtual void PlaceObject() = 0;
    // The references that the geometry needs are present.
    virtual bool AxisGeometryReady() const = 0;
    // The ends stay where they are between frames unless written (a resting animator reads none).
    virtual bool AxisEndsFixed() const { return true; }
    // What a held frame measured: how far the object lags behind the finger, the lag from which it
    // follows, and whether a step may pass the finger. Skip ends the frame with nothing done.
    struct HeldGap {
        float gap = 0.0f;
        float threshold = 0.0f;
        bool limitStepAtGap = true;
        bool skip = false;
    };
    // While held: measures the lag and sets the direction when the lag reaches its threshold.
    virtual HeldGap MeasureHeldGap(const Thresholds& limits) = 0;
    // After the step of a held frame that followed the finger.
    virtual void AfterHeldStep() {}
    virtual Thresholds MovementThresholds() const = 0;
    // The movement reported for a step from oldPosition to the new position.
    virtual float PositionDelta(float oldPosition, float newPosition, float /*step*/) const { return newPosition - oldPosition; }

    // The frame procedure (held: follow the finger; released: snap, glide, stop). A released frame that
    // raises nothing and leaves the object still, with nothing to come from the seconds since the
    // release, puts the animator to rest, as does a frame without an object or geometry to move.
    void RunOneAxisFrame();
    // The collision filter: a blocked object moves only away from its blocked side.
    void CheckColisionUpdate(float step);
    // The step procedure: ratchet, snap landing, clamping, events.
    void UpdateAxisPosition(float step);
    // Grab and release of the one-axis animators.
    void OneAxisGrab(engine::Vector3 firstPointOnInputPlane, ActionObject* from);
    void OneAxisRelease();
    // Contact while moving: blocks the side it moves towards and goes back to the last free position.
    void OneAxisEnterCollider(ActionObject* fromActionObject, engine::Collider* other);
    void OneAxisResetCollisions();
    // The first snap range that holds the phase, or null.
    const PhaseInfo* HoldingSnap() const;
    // The snap target clamped to the free range left by the collision blocks.
    float ReachableTarget(float target) const;

    float _axisSpeed = 0.0f;       // never below 0
    float _axisDirection = 0.0f;   // +1 towards the high end, -1 towards the low end
    float _axisSnapTarget = 0.0f;

private:
    std::shared_ptr<AnimatorMovableSimpleData> _animatorData_MovableSimple;
    PhaseList _snaps;
    PhaseList _immediateTriggers;
    PhaseList _ordinaryTriggers;
    float _initPhase = 0.0f;
    bool _initObjectPositionOnStartUp = true;
    bool _initSnappingValue = false;
    bool _initSnapEndEventCalled = false;
    bool _snapping = false;
    bool _actionObjectMoving = false;
    float _elapsedTimeFromFinishing = 0.0f;
    bool _trueInitDone = false;
    engine::Ref<engine::GameObject> _hitPointWatcher;
    bool _snapEndEventCalled = false;
    bool _inCollisionFromStartToEnd = false;
    bool _inCollisionFromEndToStart = false;
    float _distanceBeforeCollisionUpdateFromStartToEnd = 0.0f;
    float _distanceBeforeCollisionUpdateFromEndToStart = 0.0f;
    std::uint64_t _restingSince = 0;  // the count of tuning changes when it came to rest

    // The deceleration after release can start no movement from now on: it stays at or above 0.
    bool InertiaSettled() const;
    void RestIfEndsFixed();
    // The frame's work in the callback UseFixedUpdate names.
    void Frame();
};

}  // namespace game
