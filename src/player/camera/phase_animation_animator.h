#pragma once
// Plays a phase from 0 to 1 over a PhaseAnimationData: start, stop, pause, reset and a per-frame step.

#include <memory>

#include "player/camera/phase_animation_data.h"

namespace game {

class PhaseAnimationAnimator {
public:
    const std::shared_ptr<PhaseAnimationData>& AnimationData() const { return _animationData; }
    void SetAnimationData(std::shared_ptr<PhaseAnimationData> data) { _animationData = std::move(data); }
    float AnimationPhase() const { return _animationPhase; }
    void SetAnimationPhase(float value);
    float ElapsedTime() const { return _elapsedTime; }
    void SetElapsedTime(float value) { _elapsedTime = value; }
    bool CurrentlyAnimating() const { return _currentlyAnimating; }
    void SetCurrentlyAnimating(bool value) { _currentlyAnimating = value; }
    bool CurrentlyPaused() const { return _currentlyPaused; }
    void SetCurrentlyPaused(bool value) { _currentlyPaused = value; }

    // Whether UpdateThis moves the phase on: playing, not paused, with data.
    bool Advancing() const { return _currentlyAnimating && !_currentlyPaused && _animationData; }
    void UpdateThis(float deltaTime);
    void StartAnimation();
    void StopAnimation();
    void PauseAnimation() { _currentlyPaused = true; }
    void UnPauseAnimation() { _currentlyPaused = false; }
    void ResetAnimation();

private:
    // Elapsed and phase back to the start of the run.
    void Rewind();

    std::shared_ptr<PhaseAnimationData> _animationData;
    float _animationPhase = 0.0f;
    float _elapsedTime = 0.0f;
    bool _currentlyAnimating = false;
    bool _currentlyPaused = false;
};

}  // namespace game
