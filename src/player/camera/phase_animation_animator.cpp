/*
 * Adds up frame time and turns the share of the run that has passed into a phase through the
 * data's curve, clamped to 0..1.
 */
#include "player/camera/phase_animation_animator.h"

#include "engine/math/mathf.h"

namespace game {

void PhaseAnimationAnimator::SetAnimationPhase(float value) { _animationPhase = engine::Mathf::Clamp01(value); }

void PhaseAnimationAnimator::UpdateThis(float deltaTime) {
    if (!Advancing()) return;
    const float length = _animationData->AnimationTime();
    _elapsedTime += deltaTime;
    if (_elapsedTime > length) {
        if (_animationData->Loop()) {
            // The overshoot carries into the next run, which keeps the loop's pace: with length 2,
            // an elapsed time of 2.1 becomes 0.1.
            _elapsedTime -= length;
        } else {
            _currentlyAnimating = false;
            // Pinning the time to the length makes the last evaluation land exactly on the curve's
            // end.
            _elapsedTime = length;
        }
    }
    SetAnimationPhase(_animationData->PhaseModificatorCurve().Evaluate(_elapsedTime / length));
}

void PhaseAnimationAnimator::Rewind() {
    _elapsedTime = 0.0f;
    _animationPhase = 0.0f;
    // The curve need not start at 0, so its own first value is shown.
    if (_animationData) SetAnimationPhase(_animationData->PhaseModificatorCurve().Evaluate(0.0f));
}

void PhaseAnimationAnimator::StartAnimation() {
    Rewind();
    _currentlyAnimating = true;
    _currentlyPaused = false;
}

void PhaseAnimationAnimator::StopAnimation() {
    _currentlyAnimating = false;
    Rewind();
    _currentlyPaused = false;
}

void PhaseAnimationAnimator::ResetAnimation() {
    StopAnimation();
    StartAnimation();
}

}  // namespace game
