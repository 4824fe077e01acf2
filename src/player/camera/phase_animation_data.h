#pragma once
// How a camera man walks its path: the time of one run, looping, and the phase curve over the run.

#include "engine/data_asset.h"
#include "engine/math/animation_curve.h"

namespace game {

class PhaseAnimationData : public engine::DataAsset {
public:
    float AnimationTime() const { return _animationTime; }
    void SetAnimationTime(float value) { _animationTime = value > 0.001f ? value : 0.001f; }
    bool Loop() const { return _loop; }
    void SetLoop(bool value) { _loop = value; }
    const engine::AnimationCurve& PhaseModificatorCurve() const { return _phaseModificatorCurve; }
    void SetPhaseModificatorCurve(const engine::AnimationCurve& curve) { _phaseModificatorCurve = curve; }

private:
    float _animationTime = 1.0f;
    bool _loop = false;
    engine::AnimationCurve _phaseModificatorCurve = engine::AnimationCurve::LinearZeroToOne();
};

}  // namespace game
