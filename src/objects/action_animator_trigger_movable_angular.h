#pragma once
// Turns a pivot about one of its local axes between StartAngle (phase 0) and EndAngle (phase 1):
// wheels, rings, cranks, levers, knobs. Held in 3D, the angle between the grab point and the finger
// seen from the pivot drives the turn; in 2D a swipe along a line of a view-parallel input plane does.
// A looped animator turns endlessly, wrapping from one end to the other.

#include <memory>

#include "engine/math/quaternion.h"
#include "objects/action_animator_trigger_movable_simple_base.h"
#include "objects/animator_movable_angular_data.h"

namespace game {

enum class AngularUpTypeEnum { UpIs_Y = 0, UpIs_X = 1, UpIs_Z = 2 };

class ActionAnimatorTriggerMovableAngular : public ActionAnimatorTriggerMovableSimpleBase {
public:
    const std::shared_ptr<AnimatorMovableAngularData>& AnimatorData_MovableAngular() const { return _animatorData_MovableAngular; }
    void SetAnimatorData_MovableAngular(std::shared_ptr<AnimatorMovableAngularData> data) {
        Write(_animatorData_MovableAngular, std::move(data));
    }
    float StartAngle() const { return _startAngle; }
    // Never positive.
    void SetStartAngle(float value) { Write(_startAngle, value > 0.0f ? 0.0f : value); }
    float EndAngle() const { return _endAngle; }
    // Never negative.
    void SetEndAngle(float value) { Write(_endAngle, value < 0.0f ? 0.0f : value); }
    bool Looped() const { return _looped; }
    void SetLooped(bool value) { Write(_looped, value); }
    engine::Transform* AnimationPivot() const { return _animationPivot.get(); }
    void SetAnimationPivot(engine::Transform* pivot) { Write(_animationPivot, pivot); }
    AngularUpTypeEnum UpType() const { return _upType; }
    void SetUpType(AngularUpTypeEnum value) { Write(_upType, value); }
    bool EnableMovement2D() const { return _enableMovement2D; }
    void SetEnableMovement2D(bool value) { Write(_enableMovement2D, value); }
    float AngularSpeedOfActionObject() const { return _axisSpeed; }
    void SetAngularSpeedOfActionObject(float value) { Write(_axisSpeed, value < 0.0f ? 0.0f : value); }
    float CurrentAngle() const { return _currentAngle; }
    // A looped angle wraps once past either end; then the angle is clamped to the range.
    void SetCurrentAngle(float value);
    float DirectionOfMovement() const { return _axisDirection; }
    void SetDirectionOfMovement(float value) { Write(_axisDirection, value); }
    float SnappingAngleTarget() const { return _axisSnapTarget; }
    void SetSnappingAngleTarget(float value) { Write(_axisSnapTarget, value); }
    engine::Quaternion StartingPivotLocalRotation() const { return _startingPivotLocalRotation; }
    void SetStartingPivotLocalRotation(engine::Quaternion q) { Write(_startingPivotLocalRotation, q); }
    float TotalAngle() const { return _endAngle - _startAngle; }

    float CurrentPhase() const override;
    void TrueInitAnimator() override;
    void AnimatorUpdate() override { RunOneAxisFrame(); }
    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* /*from*/) override { OneAxisRelease(); }
    void EnterCollider(ActionObject* fromActionObject, engine::Collider* other) override {
        OneAxisEnterCollider(fromActionObject, other);
    }
    void ResetCollisions() override { OneAxisResetCollisions(); }

    // Speed (kept at 0 or more) and the sign of direction; while released this starts a glide.
    void SetSpeedAndDirection(float speed, float direction);
    // Adds angle, turns the pivot and reports angle as the movement; no ratchet, snap or trigger check.
    void AddAngleToCurrentDeltaEvent(float angle);
    // One step of the step procedure; the argument is an angle step in degrees, not a phase.
    void SetUpdateCurrentAngleByPhase(float phase) { UpdateAxisPosition(phase); }
    // Presets the angle without turning the pivot.
    void SetCurrentAngleByPhase(float phase) { SetCurrentAngle(GetAngleFromPhase(phase)); }
    float GetAngleFromPhase(float phase) const { return _startAngle + TotalAngle() * phase; }
    // A snap range holds the phase; inFinish: the snap target is within the minimal snapping movement.
    bool IsAboveSnappingPosition(bool& inFinish) const;
    void CheckColisionUpdate(float distanceToTravel) { ActionAnimatorTriggerMovableSimpleBase::CheckColisionUpdate(distanceToTravel); }
    void UpdateCurrentAngle(float deltaAngle) { UpdateAxisPosition(deltaAngle); }

protected:
    void Awake() override;
    void Start() override;

    float AxisPosition() const override { return _currentAngle; }
    void SetAxisPosition(float value) override { SetCurrentAngle(value); }
    float AxisLow() const override { return _startAngle; }
    float AxisHigh() const override { return _endAngle; }
    void PlaceObject() override;
    bool AxisGeometryReady() const override { return static_cast<bool>(_animationPivot); }
    HeldGap MeasureHeldGap(const Thresholds& limits) override;
    void AfterHeldStep() override;
    Thresholds MovementThresholds() const override;
    float PositionDelta(float oldPosition, float newPosition, float step) const override;

private:
    engine::Vector3 PivotAxisWorld() const;
    HeldGap MeasureGap3D(const Thresholds& limits);
    HeldGap MeasureGap2D();

    std::shared_ptr<AnimatorMovableAngularData> _animatorData_MovableAngular;
    float _startAngle = 0.0f;
    float _endAngle = 30.0f;
    bool _looped = false;
    engine::Ref<engine::Transform> _animationPivot;
    AngularUpTypeEnum _upType = AngularUpTypeEnum::UpIs_Y;
    bool _enableMovement2D = false;
    float _currentAngle = 0.0f;
    engine::Quaternion _startingPivotLocalRotation = engine::Quaternion::Identity();
    engine::Vector3 _pointOnLine;
};

}  // namespace game
