#pragma once
// The tween rule of timed nodes: elapsed scaled time over the duration, clamped to 0..1, through the
// node's curve, the result clamped to 0..1 again so an overshooting curve never passes the target.
// At a factor of exactly 0 or 1 the interpolation returns the end value itself, so a node reaches its
// target exactly on the frame the handler expires it.

#include <algorithm>

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace game {

class TweenClock {
public:
    float ElapsedTime() const { return _elapsed; }

    // Adds the frame time and returns the normalised time in 0..1; 0 while the duration is 0.
    float Advance(float deltaTime, float duration) {
        _elapsed += std::max(0.0f, deltaTime);
        if (duration <= 0.0f) return 0.0f;
        return _elapsed >= duration ? 1.0f : engine::Mathf::Clamp01(_elapsed / duration);
    }
    // Advance, then the curve's factor at the new time.
    float Advance(float deltaTime, float duration, const engine::AnimationCurve& curve) {
        return Factor(curve, Advance(deltaTime, duration));
    }

    // The factor the curve gives at normalised time t.
    static float Factor(const engine::AnimationCurve& curve, float t) { return engine::Mathf::Clamp01(curve.Evaluate(t)); }

    static float Interpolate(float a, float b, float p) { return p >= 1.0f ? b : p <= 0.0f ? a : engine::Mathf::Lerp(a, b, p); }
    static engine::Vector3 Interpolate(engine::Vector3 a, engine::Vector3 b, float p) {
        return p >= 1.0f ? b : p <= 0.0f ? a : engine::Vector3::Lerp(a, b, p);
    }
    static engine::Color Interpolate(engine::Color a, engine::Color b, float p) {
        return p >= 1.0f ? b : p <= 0.0f ? a : engine::Color::Lerp(a, b, p);
    }
    // Normalised linear interpolation of rotations.
    static engine::Quaternion Interpolate(engine::Quaternion a, engine::Quaternion b, float p) {
        return p >= 1.0f ? b : p <= 0.0f ? a : engine::Quaternion::Lerp(a, b, p);
    }

private:
    float _elapsed = 0.0f;
};

}  // namespace game
