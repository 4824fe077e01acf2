/*
 * Turns a pivot about one of its local axes and keeps its state as an angle between _startAngle
 * and _endAngle, which CurrentPhase maps to 0 to 1. For a held drag, MeasureHeldGap gives the base
 * class the gap between finger and grab point and the threshold it has to reach, and sets
 * _axisDirection to the side to turn to. The gap is an angle around the pivot in 3D and a distance
 * along a line in 2D. AddAngleToCurrentDeltaEvent carries out a step, and AfterHeldStep lets the
 * 2D hit point catch up.
 */
#include "objects/action_animator_trigger_movable_angular.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/transform.h"
#include "foundation/helper_functions.h"
#include "objects/action_object.h"
#include "player/input/input_plane_marker.h"

namespace game {

namespace {
// Limits that apply while no _animatorData_MovableAngular is set.
constexpr float DefaultThreshold = 0.1f;
constexpr float Default2DMinimalMovement = 0.1f;
constexpr float Default2DLineDeltaMax = 0.1f;

// PivotAxisWorld has to choose the same axis for each type, or the drag would be measured about
// another axis than the one the pivot turns on.
engine::Vector3 LocalAxis(AngularUpTypeEnum type) {
    switch (type) {
        case AngularUpTypeEnum::UpIs_X: return engine::Vector3::Right();
        case AngularUpTypeEnum::UpIs_Z: return engine::Vector3::Forward();
        default: return engine::Vector3::Up();
    }
}
}  // namespace

void ActionAnimatorTriggerMovableAngular::Awake() {
    ActionAnimatorTriggerMovableSimpleBase::Awake();
    // The pose that stands for angle 0; PlaceObject counts every angle from it.
    if (_animationPivot) _startingPivotLocalRotation = _animationPivot->localRotation();
}

void ActionAnimatorTriggerMovableAngular::Start() {
    ActionAnimatorTriggerMovableSimpleBase::Start();
    HitPointWatcher();
}

void ActionAnimatorTriggerMovableAngular::SetCurrentAngle(float value) {
    // A looped range carries the overshoot to the other end: from 0 to 360, 370 becomes 10 and -15
    // becomes 345. This wraps once only, so 800 becomes 440 and the clamp below makes it 360.
    if (_looped) {
        if (value < _startAngle) value = _endAngle - (_startAngle - value);
        else if (value > _endAngle) value = _startAngle + (value - _endAngle);
    }
    Write(_currentAngle, engine::Mathf::Clamp(value, _startAngle, _endAngle));
}

float ActionAnimatorTriggerMovableAngular::CurrentPhase() const {
    const float total = TotalAngle();
    // An empty range has phase 0, which avoids a division by zero. With start -30 and a total of
    // 120, angle 0 gives 30 / 120 = 0.25.
    return total == 0.0f ? 0.0f : engine::Mathf::Clamp01((_currentAngle - _startAngle) / total);
}

void ActionAnimatorTriggerMovableAngular::TrueInitAnimator() {
    if (!_animationPivot) return;
    SetCurrentAngle(engine::Mathf::Lerp(_startAngle, _endAngle, InitPhase()));
    SetSnapping(InitSnappingValue());
    SetSnapEndEventCalled(InitSnapEndEventCalled());
    // When this is off, the angle is set but the pivot keeps its pose until something else calls
    // PlaceObject.
    if (InitObjectPositionOnStartUp()) PlaceObject();
}

void ActionAnimatorTriggerMovableAngular::PlaceObject() {
    if (!_animationPivot) return;
    // Built from the starting rotation each time and not added to the present one, so rounding
    // errors do not pile up over many steps. Multiplying on the right makes the axis local to the
    // starting pose.
    _animationPivot->SetLocalRotation(_startingPivotLocalRotation * engine::Quaternion::AngleAxis(_currentAngle, LocalAxis(_upType)));
}

void ActionAnimatorTriggerMovableAngular::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    OneAxisGrab(firstPointOnInputPlane, from);
    ActionObject* object = AnimatedActionObject();
    // MeasureGap2D measures from a hit point on the marker that AfterHeldStep moves during a drag,
    // so each grab resets the marker's 2D state.
    if (InputPlaneMarker* marker = object ? object->DefinedInputPlane() : nullptr) marker->Reset2DHitPoint();
}

void ActionAnimatorTriggerMovableAngular::SetSpeedAndDirection(float speed, float direction) {
    SetAngularSpeedOfActionObject(speed);
    SetDirectionOfMovement(static_cast<float>(HelperFunctions::MySign(direction)));
}

void ActionAnimatorTriggerMovableAngular::AddAngleToCurrentDeltaEvent(float angle) {
    SetCurrentAngle(_currentAngle + angle);
    // The pivot is placed before the event, so listeners find angle and pose in step.
    PlaceObject();
    FireAnimatorMovementDeltaEvent(angle);
}

bool ActionAnimatorTriggerMovableAngular::IsAboveSnappingPosition(bool& inFinish) const {
    inFinish = false;
    const PhaseInfo* snap = HoldingSnap();
    if (!snap) return false;
    const float target = ReachableTarget(GetAngleFromPhase(snap->Phase()));
    // With a target of 45 and a minimal snapping movement of 0.5, 44.6 counts as arrived and 44
    // does not. Without data inFinish stays false.
    inFinish = _animatorData_MovableAngular && std::fabs(_currentAngle - target) < _animatorData_MovableAngular->MinimalSnappingMovement();
    return true;
}

ActionAnimatorTriggerMovableSimpleBase::Thresholds ActionAnimatorTriggerMovableAngular::MovementThresholds() const {
    if (const AnimatorMovableAngularData* data = _animatorData_MovableAngular.get())
        return {data->MinimalMovement(), data->MinimalSnappingMovement(), data->AcceptedDirectionParam()};
    return {DefaultThreshold, DefaultThreshold, 0.0f};
}

float ActionAnimatorTriggerMovableAngular::PositionDelta(float oldPosition, float newPosition, float step) const {
    float delta = newPosition - oldPosition;
    // A difference that runs against the step means the angle crossed the seam of the loop. With a
    // total of 360, a forward step from 350 to 10 gives -340 + 360 = 20, not a long way back.
    if (step > 0.0f && delta < 0.0f) delta += TotalAngle();
    else if (step < 0.0f && delta > 0.0f) delta -= TotalAngle();
    return delta;
}

engine::Vector3 ActionAnimatorTriggerMovableAngular::PivotAxisWorld() const {
    switch (_upType) {
        case AngularUpTypeEnum::UpIs_X: return _animationPivot->right();
        case AngularUpTypeEnum::UpIs_Z: return _animationPivot->forward();
        default: return _animationPivot->up();
    }
}

ActionAnimatorTriggerMovableSimpleBase::HeldGap ActionAnimatorTriggerMovableAngular::MeasureHeldGap(const Thresholds& limits) {
    return _enableMovement2D ? MeasureGap2D() : MeasureGap3D(limits);
}

ActionAnimatorTriggerMovableSimpleBase::HeldGap ActionAnimatorTriggerMovableAngular::MeasureGap3D(const Thresholds& limits) {
    const engine::Vector3 normal = PivotAxisWorld();
    const engine::Vector3 pivot = _animationPivot->position();
    // Both points are brought into the plane through the pivot across its axis, so an offset along
    // the axis does not change the angle.
    const engine::Vector3 grab = HelperFunctions::ProjectPointOnPlane(normal, pivot, ActualActionObjectHit());
    const engine::Vector3 finger = HelperFunctions::ProjectPointOnPlane(normal, pivot, UpdatedInputPlaneHit());
    const float gap = engine::Vector3::Angle(grab - pivot, finger - pivot);
    // The angle has no sign, so the side is found separately: the watcher looks from the pivot at
    // the grab point, and the finger's local x tells right from left. Below the threshold
    // _axisDirection keeps its last value.
    if (gap >= limits.minimalMovement) {
        engine::Transform* watcher = HitPointWatcher()->transform();
        watcher->SetPosition(pivot);
        watcher->LookAt(grab, normal);
        // A positive angle turns forward towards right: +1 turns the grab point towards the finger.
        _axisDirection = watcher->InverseTransformPoint(finger).x > 0.0f ? 1.0f : -1.0f;
    }
    return {gap, limits.minimalMovement};
}

ActionAnimatorTriggerMovableSimpleBase::HeldGap ActionAnimatorTriggerMovableAngular::MeasureGap2D() {
    // Needs an animated object, which the caller must make sure of; a missing marker or one not
    // parallel to the view skips the measurement.
    ActionObject* object = AnimatedActionObject();
    InputPlaneMarker* marker = object->DefinedInputPlane();
    if (!marker || !marker->ParallelToView()) return {.skip = true};
    const AnimatorMovableAngularData* data = _animatorData_MovableAngular.get();
    const bool vertical = data && data->Mov2D_MovementType() == Movement2DTypeEnum::Vertical;
    engine::Transform* body = object->transform();
    const engine::Vector3 lineEnd = marker->transform()->position() + (vertical ? body->forward() : body->right());
    // Only the finger's nearest point on the line counts, so movement across the line turns
    // nothing.
    _pointOnLine = HelperFunctions::ClosestPointOnLine(body->position(), lineEnd, UpdatedInputPlaneHit());
    engine::Transform* hitPoint = marker->ActionHitPoint()->transform();
    // Both points are taken into the body's space, so the threshold is in its local units.
    const float gap = engine::Vector3::Distance(body->InverseTransformPoint(hitPoint->position()), body->InverseTransformPoint(_pointOnLine));
    const float threshold = data ? data->Mov2D_MinimalMovement() : Default2DMinimalMovement;
    if (gap >= threshold) {
        const engine::Vector3 q = hitPoint->InverseTransformPoint(_pointOnLine);
        // In a horizontal setup a line point at local x 0.3 gives -1, and inverted movement makes
        // that +1.
        _axisDirection = (vertical ? q.z : q.x) > 0.0f ? -1.0f : 1.0f;
        if (data && data->Mov2D_InvertMovement()) _axisDirection = -_axisDirection;
    }
    return {gap, threshold, false};
}

void ActionAnimatorTriggerMovableAngular::AfterHeldStep() {
    // The step's listeners may have taken the object or its plane away.
    ActionObject* object = AnimatedActionObject();
    InputPlaneMarker* marker = object ? object->DefinedInputPlane() : nullptr;
    if (!_enableMovement2D || !marker) return;
    engine::Transform* hitPoint = marker->ActionHitPoint()->transform();
    const float maxDelta = _animatorData_MovableAngular ? _animatorData_MovableAngular->Mov2D_LineDeltaMax() : Default2DLineDeltaMax;
    // The hit point follows by at most maxDelta a step, so the gap closes once the finger rests:
    // 0.25 with a limit of 0.1 takes steps of 0.1, 0.1 and 0.05. If it stayed behind, a still
    // finger would keep turning the object.
    hitPoint->SetPosition(engine::Vector3::MoveTowards(hitPoint->position(), _pointOnLine, maxDelta));
}

}  // namespace game
