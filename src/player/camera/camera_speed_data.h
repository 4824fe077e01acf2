#pragma once
// Chase speeds of the main camera: the look-at and eye points' speeds (units per second) by their
// remaining distance, and the up vector's turning speed.

#include <cstdint>

#include "engine/data_asset.h"
#include "foundation/normalized_xy_curve.h"

namespace game {

class CameraSpeedData : public engine::DataAsset {
public:
    const NormalizedXYCurve& TargetFollowSpeed() const { return _targetFollowSpeed; }
    // A mutable access counts as a change.
    NormalizedXYCurve& TargetFollowSpeed() {
        ++_changes;
        return _targetFollowSpeed;
    }
    void SetTargetFollowSpeed(const NormalizedXYCurve& curve) {
        ++_changes;
        _targetFollowSpeed = curve;
    }
    const NormalizedXYCurve& SourceFollowSpeed() const { return _sourceFollowSpeed; }
    NormalizedXYCurve& SourceFollowSpeed() {
        ++_changes;
        return _sourceFollowSpeed;
    }
    void SetSourceFollowSpeed(const NormalizedXYCurve& curve) {
        ++_changes;
        _sourceFollowSpeed = curve;
    }
    float VectorUpFollowSpeed() const { return _vectorUpFollowSpeedDegPerSec; }
    void SetVectorUpFollowSpeed(float degreesPerSecond) {
        ++_changes;
        _vectorUpFollowSpeedDegPerSec = degreesPerSecond > 0.0f ? degreesPerSecond : 0.0f;
    }

    // Changes made to any speed asset so far: the assets are shared, and a resting camera notices a change
    // to the one in force by this count moving.
    static std::uint64_t Changes() { return _changes; }

private:
    inline static std::uint64_t _changes = 0;
    NormalizedXYCurve _targetFollowSpeed;
    NormalizedXYCurve _sourceFollowSpeed;
    float _vectorUpFollowSpeedDegPerSec = 90.0f;
};

}  // namespace game
