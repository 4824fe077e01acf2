/*
 * Keeps the play state and simulated time of effects, and passes collisions on to listeners. Play,
 * Stop and Pause share one helper that writes the state across the object's subtree, and Simulate
 * walks the same subtree. ReportCollision instead stays on the effect's own object.
 */
#include "engine/particles/particle_system.h"

#include <exception>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/particles/particle_collision_listener.h"

namespace engine {

void ParticleSystem::SetStateWithChildren(State state) {
    GameObject* go = gameObject();
    // Without an object there is no subtree to walk, so just this effect changes.
    if (!go) {
        state_ = state;
        return;
    }
    for (ParticleSystem* system : go->GetComponentsInChildren<ParticleSystem>(true)) system->state_ = state;
}

void ParticleSystem::Play() { SetStateWithChildren(State::Playing); }
void ParticleSystem::Stop() { SetStateWithChildren(State::Stopped); }
void ParticleSystem::Pause() { SetStateWithChildren(State::Paused); }

void ParticleSystem::Simulate(float seconds) {
    // Negative and NaN times count as 0 but still add a step: Simulate(-2) raises simulationSteps
    // by 1 and leaves simulatedTime alone.
    const float step = seconds > 0.0f ? seconds : 0.0f;
    auto advance = [step](ParticleSystem* system) {
        ++system->simulationSteps_;
        system->simulatedTime_ += step;
    };
    if (GameObject* go = gameObject()) {
        for (ParticleSystem* system : go->GetComponentsInChildren<ParticleSystem>(true)) advance(system);
    } else {
        advance(this);
    }
}

void ParticleSystem::ReportCollision(GameObject* other) {
    if (!IsActiveAndEnabled()) return;
    const Ref<ParticleSystem> self(this);
    const auto& components = gameObject()->components();
    // A listener may add or destroy components: index the live list and stop once this effect is gone.
    for (std::size_t i = 0; i < components.size() && self; ++i) {
        // The listener interface is not a Component, so it takes a dynamic_cast to find it on the
        // concrete object.
        auto* listener = dynamic_cast<ParticleCollisionListener*>(components[i].get());
        if (!listener) continue;
        // Caught per listener, so that one failure does not end the loop.
        try {
            listener->OnParticleCollision(other);
        } catch (const std::exception& e) {
            Log::Exception(e, "OnParticleCollision");
        } catch (...) {
            Log::UnknownException("OnParticleCollision");
        }
    }
}

}  // namespace engine
