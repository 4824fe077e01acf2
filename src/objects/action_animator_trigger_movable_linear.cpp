/*
 * Keeps an object on the segment between two scene points by storing its distance from the start
 * and interpolating with that distance over the total length. The inherited frame procedure
 * decides when and how far to step; the code here supplies the lag behind the finger, the
 * thresholds and the placement. The stored distance, not the phase, is the lasting state, so the
 * total must be current before a distance is set.
 */
#include "objects/action_animator_trigger_movable_linear.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/transform.h"
#include "foundation/helper_functions.h"
#include "foundation/logging.h"
#include "objects/action_object.h"

namespace game {

void ActionAnimatorTriggerMovableLinear::Start() {
    ActionAnimatorTriggerMovableSimpleBase::Start();
    if (!_startObject) Logging::LogWarning("LinConstStart on: " + gameObject()->name() + " is null!", 11);
    if (!_endObject) Logging::LogWarning("LinConstEnd on: " + gameObject()->name() + " is null!", 11);
    UpdateTotalDistance();
}

void ActionAnimatorTriggerMovableLinear::SetCurrentDistance(float value) {
    Write(_currentDistance, engine::Mathf::Clamp(value, 0.0f, _totalDistance));
}

// The clamp matters when moving ends come closer together: a stored distance of 1.0 on a length
// shrunk to 0.5 would give 2, and is reported as 1.
float ActionAnimatorTriggerMovableLinear::CurrentPhase() const { return engine::Mathf::Clamp01(_currentDistance / _totalDistance); }

void ActionAnimatorTriggerMovableLinear::UpdateTotalDistance() {
    if (!_startObject || !_endObject) return;
    SetTotalDistance(engine::Vector3::Distance(_startObject->position(), _endObject->position()));
}

void ActionAnimatorTriggerMovableLinear::TrueInitAnimator() {
    UpdateTotalDistance();
    // Comes after UpdateTotalDistance, because the distance is computed from the total and clamped
    // to it: phase 0.25 on a length of 2 gives 0.5.
    SetCurrentDistance(InitPhase() * _totalDistance);
    SetSnapping(InitSnappingValue());
    SetSnapEndEventCalled(InitSnapEndEventCalled());
    ActionObject* object = AnimatedActionObject();
    if (InitObjectPositionOnStartUp() && object && _startObject && _endObject)
        object->transform()->SetPosition(engine::Vector3::Lerp(_startObject->position(), _endObject->position(), InitPhase()));
}

void ActionAnimatorTriggerMovableLinear::PlaceObject() {
    ActionObject* object = AnimatedActionObject();
    if (!object || !_startObject || !_endObject) return;
    object->transform()->SetPosition(
        engine::Vector3::Lerp(_startObject->position(), _endObject->position(), _currentDistance / _totalDistance));
}

ActionAnimatorTriggerMovableSimpleBase::Thresholds ActionAnimatorTriggerMovableLinear::MovementThresholds() const {
    if (const AnimatorMovableSimpleData* data = AnimatorData_MovableSimple().get())
        return {data->MinimalMovement(), data->MinimalSnappingMovement(), data->AcceptedDirectionParam()};
    return {0.01f, 0.0f, 0.0f};
}

ActionAnimatorTriggerMovableSimpleBase::HeldGap ActionAnimatorTriggerMovableLinear::MeasureHeldGap(const Thresholds& limits) {
    const engine::Vector3 start = _startObject->position();
    const engine::Vector3 end = _endObject->position();
    // Both points are brought onto the line first, so finger movement across the track adds
    // nothing to the lag.
    const engine::Vector3 grab = HelperFunctions::ClosestPointOnLine(start, end, ActualActionObjectHit());
    const engine::Vector3 finger = HelperFunctions::ClosestPointOnLine(start, end, UpdatedInputPlaneHit());
    const float gap = engine::Vector3::Distance(grab, finger);
    if (gap >= limits.minimalMovement) {
        engine::Transform* watcher = HitPointWatcher()->transform();
        watcher->SetPosition(grab);
        // Aims ten lengths along the track, so that local z runs towards the end even when the
        // grab point lies at the end itself; a finger at positive z then means direction 1.
        watcher->LookAt(start + (end - start) * 10.0f, AnimatedActionObject()->transform()->up());
        _axisDirection = watcher->InverseTransformPoint(finger).z > 0.0f ? 1.0f : -1.0f;
    }
    return {gap, limits.minimalMovement};
}

void ActionAnimatorTriggerMovableLinear::AnimatorUpdate() {
    if (_StartOrEndDynamic) UpdateTotalDistance();
    RunOneAxisFrame();
}

void ActionAnimatorTriggerMovableLinear::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    OneAxisGrab(firstPointOnInputPlane, from);
}

void ActionAnimatorTriggerMovableLinear::FinishingActionAnimation(ActionObject*) { OneAxisRelease(); }

void ActionAnimatorTriggerMovableLinear::EnterCollider(ActionObject* fromActionObject, engine::Collider* other) {
    OneAxisEnterCollider(fromActionObject, other);
}

bool ActionAnimatorTriggerMovableLinear::IsAboveSnappingPosition(bool& inFinish) const {
    inFinish = false;
    const PhaseInfo* snap = HoldingSnap();
    if (!snap) return false;
    const AnimatorMovableSimpleData* data = AnimatorData_MovableSimple().get();
    // A block short of the snap replaces the target: with a length of 2, snap phase 0.5 and a
    // block at 0.8 on the way up, this gives 0.8 instead of 1.0.
    const float target = ReachableTarget(snap->Phase() * _totalDistance);
    inFinish = data && std::fabs(_currentDistance - target) < data->MinimalSnappingMovement();
    return true;
}

}  // namespace game
