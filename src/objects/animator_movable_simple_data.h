#pragma once
// Tuning shared by reference between the one-axis animators: speed while held (by the gap), speed
// while snapping (by the remaining distance), deceleration after release (by the seconds since), and
// the movement thresholds. A change made through one animator applies to all that share the asset.

#include <algorithm>

#include "engine/data_asset.h"
#include "foundation/normalized_xy_curve.h"
#include "objects/tuning_changes.h"

namespace game {

class AnimatorMovableSimpleData : public engine::DataAsset {
public:
    const NormalizedXYCurve& Speed() const { return _speed; }
    void SetSpeed(NormalizedXYCurve curve) {
        _speed = std::move(curve);
        TuningChanges::Note();
    }
    const NormalizedXYCurve& SnapSpeed() const { return _snapSpeed; }
    void SetSnapSpeed(NormalizedXYCurve curve) {
        _snapSpeed = std::move(curve);
        TuningChanges::Note();
    }
    const NormalizedXYCurve& Inertia() const { return _inertia; }
    void SetInertia(NormalizedXYCurve curve) {
        _inertia = std::move(curve);
        TuningChanges::Note();
    }
    float MinimalMovement() const { return _minimalMovement; }
    void SetMinimalMovement(float value) {
        _minimalMovement = std::max(value, 0.00001f);
        TuningChanges::Note();
    }
    float MinimalSnappingMovement() const { return _minimalSnappingMovement; }
    void SetMinimalSnappingMovement(float value) {
        _minimalSnappingMovement = std::max(value, 0.00001f);
        TuningChanges::Note();
    }
    // Its sign is the only accepted direction of movement; 0 accepts both.
    float AcceptedDirectionParam() const { return _acceptedDirectionParam; }
    void SetAcceptedDirectionParam(float value) {
        _acceptedDirectionParam = value;
        TuningChanges::Note();
    }

private:
    NormalizedXYCurve _speed;
    NormalizedXYCurve _snapSpeed;
    NormalizedXYCurve _inertia{engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f), 1.0f, 1.0f};
    float _minimalMovement = 0.00001f;
    float _minimalSnappingMovement = 0.00001f;
    float _acceptedDirectionParam = 0.0f;
};

}  // namespace game
