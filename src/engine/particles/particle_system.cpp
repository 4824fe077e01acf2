#include "engine/particles/particle_system.h"

#include <exception>

#include "engine/log.h"
#include "engine/particles/particle_collision_listener.h"

namespace engine {

void ParticleSystem::ReportCollision(GameObject* other) {
    if (!isActiveAndEnabled()) return;
    const Ref<ParticleSystem> self(this);
    const auto& components = gameObject()->Components();
    // A listener may add or destroy components: index the live list and stop once this effect is gone.
    for (std::size_t i = 0; i < components.size() && self; ++i) {
        auto* listener = dynamic_cast<ParticleCollisionListener*>(components[i].get());
        if (!listener) continue;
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
