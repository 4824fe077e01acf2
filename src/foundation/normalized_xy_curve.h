#pragma once
// A keyframe curve drawn on the unit square, scaled to an input range and an output height.

#include "engine/math/animation_curve.h"

namespace game {

class NormalizedXYCurve {
public:
    NormalizedXYCurve() = default;
    NormalizedXYCurve(float maxX, float maxY);
    NormalizedXYCurve(engine::AnimationCurve curve, float maxX, float maxY);

    const engine::AnimationCurve& Curve() const { return _curve; }
    void SetCurve(engine::AnimationCurve curve) { _curve = std::move(curve); }
    float Max_X() const { return _maxX; }
    void SetMax_X(float value);
    float Max_Y() const { return _maxY; }
    void SetMax_Y(float value);

    // The curve at value / Max_X, times Max_Y.
    float Evaluate(float value) const { return _curve.Evaluate(value / _maxX) * _maxY; }

private:
    engine::AnimationCurve _curve = engine::AnimationCurve::LinearZeroToOne();
    float _maxX = 1.0f;
    float _maxY = 1.0f;
};

}  // namespace game
