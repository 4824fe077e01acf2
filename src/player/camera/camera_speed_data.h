#pragma once
// Chase speeds of the main camera: the look-at and eye points' speeds (units per second) by their
// remaining distance, and the up vector's turning speed.

#include "engine/data_asset.h"
#include "foundation/normalized_xy_curve.h"

namespace game {

class CameraSpeedData : public engine::DataAsset {
public:
    const NormalizedXYCurve& TargetFollowSpeed() const { return _targetFollowSpeed; }
    NormalizedXYCurve& TargetFollowSpeed() { return _targetFollowSpeed; }
    void SetTargetFollowSpeed(const NormalizedXYCurve& curve) { _targetFollowSpeed = curve; }
    const NormalizedXYCurve& SourceFollowSpeed() const { return _sourceFollowSpeed; }
    NormalizedXYCurve& SourceFollowSpeed() { return _sourceFollowSpeed; }
    void SetSourceFollowSpeed(const NormalizedXYCurve& curve) { _sourceFollowSpeed = curve; }
    float VectorUpFollowSpeed() const { return _vectorUpFollowSpeedDegPerSec; }
    void SetVectorUpFollowSpeed(float degreesPerSecond) {
        _vectorUpFollowSpeedDegPerSec = degreesPerSecond > 0.0f ? degreesPerSecond : 0.0f;
    }

private:
    NormalizedXYCurve _targetFollowSpeed;
    NormalizedXYCurve _sourceFollowSpeed;
    float _vectorUpFollowSpeedDegPerSec = 90.0f;
};

}  // namespace game
