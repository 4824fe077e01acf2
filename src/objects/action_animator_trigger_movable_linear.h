#pragma once
// Moves its action object along the segment from StartObject (phase 0) to EndObject (phase 1):
// drawers, sliding pieces, tracks. Follows the finger with a speed that grows with the lag, snaps,
// glides, blocks on contact.

#include <memory>

#include "objects/action_animator_trigger_movable_simple_base.h"
#include "objects/animator_movable_linear_data.h"

namespace game {

class ActionAnimatorTriggerMovableLinear : public ActionAnimatorTriggerMovableSimpleBase {
public:
    const std::shared_ptr<AnimatorMovableLinearData>& AnimatorData_MovableLinear() const { return _animatorData_MovableLinear; }
    void SetAnimatorData_MovableLinear(std::shared_ptr<AnimatorMovableLinearData> data) {
        Write(_animatorData_MovableLinear, std::move(data));
    }
    engine::Transform* StartObject() const { return _startObject.get(); }
    void SetStartObject(engine::Transform* t) { Write(_startObject, t); }
    engine::Transform* EndObject() const { return _endObject.get(); }
    void SetEndObject(engine::Transform* t) { Write(_endObject, t); }
    bool StartOrEndDynamic() const { return _StartOrEndDynamic; }
    void SetStartOrEndDynamic(bool value) { Write(_StartOrEndDynamic, value); }
    float SpeedOfActionObject() const { return _axisSpeed; }
    void SetSpeedOfActionObject(float value) { Write(_axisSpeed, value < 0.0f ? 0.0f : value); }
    float CurrentDistance() const { return _currentDistance; }
    void SetCurrentDistance(float value);
    float DirectionOfMovement() const { return _axisDirection; }
    void SetDirectionOfMovement(float value) { Write(_axisDirection, value); }
    float SnappingDistanceTarget() const { return _axisSnapTarget; }
    void SetSnappingDistanceTarget(float value) { Write(_axisSnapTarget, value); }
    float TotalDistance() const { return _totalDistance; }
    void SetTotalDistance(float value) { Write(_totalDistance, value < 0.001f ? 0.001f : value); }

    float CurrentPhase() const override;
    void TrueInitAnimator() override;
    void AnimatorUpdate() override;
    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
    void EnterCollider(ActionObject* fromActionObject, engine::Collider* other) override;
    void ResetCollisions() override { OneAxisResetCollisions(); }

    // The distance between the ends (at least 0.001), when both exist.
    void UpdateTotalDistance();
    // Presets the position without moving the object; the next placement moves it.
    void SetCurrentDistanceByPhase(float phase) { SetCurrentDistance(_totalDistance * phase); }
    float GetDistanceFromPhase(float phase) const { return _totalDistance * phase; }
    // A snap range holds the phase; inFinish: the snap target is within the minimal snapping movement.
    bool IsAboveSnappingPosition(bool& inFinish) const;
    void CheckColisionUpdate(float distanceToTravel) { ActionAnimatorTriggerMovableSimpleBase::CheckColisionUpdate(distanceToTravel); }
    void UpdateCurrentDistance(float deltaDistance) { UpdateAxisPosition(deltaDistance); }

protected:
    void Start() override;

    float AxisPosition() const override { return _currentDistance; }
    void SetAxisPosition(float value) override { SetCurrentDistance(value); }
    float AxisLow() const override { return 0.0f; }
    float AxisHigh() const override { return _totalDistance; }
    void PlaceObject() override;
    bool AxisGeometryReady() const override { return _startObject && _endObject; }
    bool AxisEndsFixed() const override { return !_StartOrEndDynamic; }
    HeldGap MeasureHeldGap(const Thresholds& limits) override;
    Thresholds MovementThresholds() const override;

private:
    std::shared_ptr<AnimatorMovableLinearData> _animatorData_MovableLinear;
    engine::Ref<engine::Transform> _startObject;
    engine::Ref<engine::Transform> _endObject;
    bool _StartOrEndDynamic = false;
    float _currentDistance = 0.0f;
    float _totalDistance = 0.001f;
};

}  // namespace game
