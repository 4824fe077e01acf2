#pragma once
// A particle effect as recorded state: playing or not. Particles are not simulated; a collision of
// its particles with another object is reported through ReportCollision (by the content or a test, as
// a simulation would), which tells every ParticleCollisionListener on the effect's object.

#include <memory>

#include "engine/component.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleSystem>(*this); }

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    // Particles of this effect hit other. Nothing is told while the effect's object is inactive; a
    // listener that throws is logged and the others still hear it.
    void ReportCollision(GameObject* other);

private:
    bool playing_ = false;
};

}  // namespace engine
