#pragma once
// Plays a sound item wherever the particles of the effect on its object collide, placed at and
// parented to a set transform. The item's instance limit bounds how many play at once.

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/particles/particle_collision_listener.h"

namespace engine {
class Transform;
}

namespace game {

class SoundOnParticleCollision : public engine::Script, public engine::ParticleCollisionListener {
public:
    void OnParticleCollision(engine::GameObject* other) override;

    std::string AudioItem;
    engine::Ref<engine::Transform> parent;

private:
    bool reportedNoParent_ = false;
};

}  // namespace game
