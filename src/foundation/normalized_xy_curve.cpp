#include "foundation/normalized_xy_curve.h"

#include <algorithm>

namespace game {

NormalizedXYCurve::NormalizedXYCurve(float maxX, float maxY) {
    SetMax_X(maxX);
    SetMax_Y(maxY);
}

NormalizedXYCurve::NormalizedXYCurve(engine::AnimationCurve curve, float maxX, float maxY) : NormalizedXYCurve(maxX, maxY) {
    _curve = std::move(curve);
}

// NaN falls back to the floor, so Evaluate never divides by zero or NaN.
void NormalizedXYCurve::SetMax_X(float value) { _maxX = std::max(0.001f, value); }
void NormalizedXYCurve::SetMax_Y(float value) { _maxY = std::max(0.0f, value); }

}  // namespace game
