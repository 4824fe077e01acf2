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

    State state() const { return state_; }
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }

    // Particles of this effect hit other. Nothing is told while the effect's object is inactive; a
    // listener that throws is logged and the others still hear it.
    void ReportCollision(GameObject* other);

private:
    void SetStateWithChildren(State state);

    State state_ = State::Stopped;
};

}  // namespace engine
