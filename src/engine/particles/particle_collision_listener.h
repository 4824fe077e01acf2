#pragma once
// Implemented by components that want to hear when the particles of an effect on their object collide.

namespace engine {

class GameObject;

class ParticleCollisionListener {
public:
    virtual ~ParticleCollisionListener() = default;
    // other: the object the particles hit.
    virtual void OnParticleCollision(GameObject* other) = 0;
};

}  // namespace engine
