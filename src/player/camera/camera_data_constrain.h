/*
 * Holds the limits that CameraData reads while turning the view and the curve that CameraManager
 * reads while a glide dies down. The minimum and maximum of an axis bound either the arc between
 * them or, with the outside flag, the arc that passes through 360. A default is fitted to the
 * limits and the flag at the moment it is set, so those come first.
 */
#pragma once
// Angle limits of one stage's orbiting view, per axis: an inside or outside arc, looped or not, with
// a default angle kept inside the allowed arc, and the inertia curve of the drag glide.

#include "engine/data_asset.h"
#include "foundation/normalized_xy_curve.h"

namespace game {

class CameraDataConstrain : public engine::DataAsset {
public:
    // Just under 360, so that a full turn is not stored beside its equal, 0.
    static constexpr float MaxAngle = 359.9999f;

    float AngleHorizontalMax() const { return _angleHorizontalMax; }
    void SetAngleHorizontalMax(float value);
    float AngleHorizontalMin() const { return _angleHorizontalMin; }
    void SetAngleHorizontalMin(float value);
    bool AngleHorizontalLooped() const { return _angleHorizontalLooped; }
    // Looped lets a step past one end of the arc come in at the other; otherwise it stops at the
    // end.
    void SetAngleHorizontalLooped(bool value) { _angleHorizontalLooped = value; }
    bool AngleHorizontalOutside() const { return _angleHorizontalOutside; }
    // With limits 50 and 300, true allows 300 through 360 to 50 and bars the angles between.
    void SetAngleHorizontalOutside(bool value) { _angleHorizontalOutside = value; }

    float AngleVerticalMax() const { return _angleVerticalMax; }
    void SetAngleVerticalMax(float value);
    float AngleVerticalMin() const { return _angleVerticalMin; }
    void SetAngleVerticalMin(float value);
    bool AngleVerticalLooped() const { return _angleVerticalLooped; }
    void SetAngleVerticalLooped(bool value) { _angleVerticalLooped = value; }
    bool AngleVerticalOutside() const { return _angleVerticalOutside; }
    void SetAngleVerticalOutside(bool value) { _angleVerticalOutside = value; }

    float HorizontalDefault() const { return _horizontalDefault; }
    void SetHorizontalDefault(float value);
    float VerticalDefault() const { return _verticalDefault; }
    void SetVerticalDefault(float value);

    // Length of the allowed arc.
    float HorizontalSpan() const;
    float VerticalSpan() const;

    // Evaluated at the remaining drag length; the result is how fast that length shrinks per
    // second.
    const NormalizedXYCurve& CameraMovementInertia() const { return _cameraMovementInertia; }
    void SetCameraMovementInertia(const NormalizedXYCurve& curve) { _cameraMovementInertia = curve; }

private:
    static float Span(float min, float max, bool outside);
    static float DefaultInsideArc(float value, float min, float max, bool outside);

    float _angleHorizontalMax = 50.0f;
    float _angleHorizontalMin = 0.0f;
    bool _angleHorizontalLooped = false;
    bool _angleHorizontalOutside = false;
    float _angleVerticalMax = 50.0f;
    float _angleVerticalMin = 0.0f;
    bool _angleVerticalLooped = false;
    bool _angleVerticalOutside = false;
    float _horizontalDefault = 0.0f;
    float _verticalDefault = 0.0f;
    NormalizedXYCurve _cameraMovementInertia;
};

}  // namespace game
