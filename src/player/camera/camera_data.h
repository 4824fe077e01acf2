#pragma once
// The numbers of the current view: distance, yaw and pitch in [0, 359.9999], the kind of view, the
// drag rate and the two offsets; and the angle arithmetic of dragging within a constraint.

#include "engine/math/vector3.h"
#include "player/camera/camera_type_enum.h"

namespace game {

class CameraDataConstrain;

class CameraData {
public:
    float Distance() const { return _distance; }
    void SetDistance(float value);
    float HorizontalAngle() const { return _horizontalAngle; }
    void SetHorizontalAngle(float value);
    float VerticalAngle() const { return _verticalAngle; }
    void SetVerticalAngle(float value);
    CameraTypeEnum CameraType() const { return _cameraType; }
    void SetCameraType(CameraTypeEnum value) { _cameraType = value; }
    float AnglePerHeight() const { return _anglePerHeight; }
    void SetAnglePerHeight(float value);
    engine::Vector3 SourceOffset() const { return _sourceOffset; }
    void SetSourceOffset(engine::Vector3 value) { _sourceOffset = value; }
    engine::Vector3 TargetOffset() const { return _targetOffset; }
    void SetTargetOffset(engine::Vector3 value) { _targetOffset = value; }

    // The unit looking direction: forward turned by the pitch about x, then by the yaw about y.
    engine::Vector3 GetDirection() const;

    void UpdateWithConstraint(float angleXAdd, float angleYAdd, const CameraDataConstrain* constraint);
    void UpdateWithoutConstraint(float angleXAdd, float angleYAdd);

    // The new angle on one axis after a step of value from currentVal within the limits.
    static float GetFinalAngle(float value, float currentVal, float Min, float Max, bool looped, bool outside);
    // The nearest allowed angle.
    static float GetConstrainedAngle(float value, float Min, float Max, bool outside);
    // Brings value into [-|wrap|, |wrap|] by whole turns of |wrap|; values already inside are kept.
    static float UnWrapValue(float value, float wrap);

    void SetConsistentWithConstraint(const CameraDataConstrain* constraint);
    // Takes the angle only when it already lies in the constraint's allowed range.
    void setAnglesIfPossibleRangeHorizontal(float value, const CameraDataConstrain* constraint);
    void setAnglesIfPossibleRangeVertical(float value, const CameraDataConstrain* constraint);

private:
    float _distance = 1.0f;
    float _horizontalAngle = 0.0f;
    float _verticalAngle = 0.0f;
    CameraTypeEnum _cameraType = CameraTypeEnum::AroundSourceWorld;
    float _anglePerHeight = 100.0f;
    engine::Vector3 _sourceOffset;
    engine::Vector3 _targetOffset;
};

}  // namespace game
