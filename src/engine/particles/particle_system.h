#pragma once
// A particle effect as recorded state: playing, paused or stopped. Particles are not simulated; a
// collision of its particles with another object is reported through ReportCollision (by the content
// or a test, as a simulation would), which tells every ParticleCollisionListener on the effect's object.
// Play, Stop and Pause act on this effect and the effects on its descendants, as effects are authored
// in nested parts.

#include <memory>

#include "engine/component.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    enum class State { Stopped, Playing, Paused };

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleSystem>(*this); }

    // Starts or resumes emitting.
    void Play();
    // Stops emitting; live particles finish on their own.
    void Stop();
    // Freezes the particles.
    void Pause();
    // Advances this effect and its descendants by seconds of particle time (a warm-up, also of zero
    // length, so that a later Play shows at once); recorded only.
    void Simulate(float seconds);
    int simulationSteps() const { return simulationSteps_; }
    float simulatedTime() const { return simulatedTime_; }

    // The length of one emission cycle in seconds.
    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }

    State state() const { return state_; }
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsStopped() const { return state_ == State::Stopped; }

    // Particles of this effect hit other. Nothing is told while the effect's object is inactive; a
    // listener that throws is logged and the others still hear it.
    void ReportCollision(GameObject* other);

private:
    void SetStateWithChildren(State state);

    State state_ = State::Stopped;
    float duration_ = 5.0f;
    int simulationSteps_ = 0;
    float simulatedTime_ = 0.0f;
};

}  // namespace engine
