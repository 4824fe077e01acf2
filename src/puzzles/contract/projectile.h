#pragma once
// What the thrown props share: a body that its launcher puts at a spawn point and throws along the
// point's forward axis, that flies until it first touches something, and the impact effect spawned
// where it lands. Projectiles are plain scene components, not minigames.

#include "engine/component.h"
#include "engine/math/vector3.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_listener.h"
#include "engine/physics/rigidbody.h"

namespace game {

class Projectile : public engine::Script, public engine::CollisionListener {
public:
    // Inactive, not touchable and held still.
    virtual void DisableProjectile() = 0;
    // Active, touchable and free to fly.
    virtual void EnableProjectile() = 0;

    // Puts the projectile at the spawn point, enables it, and gives it the velocity forward * force.
    void Launch(const engine::GameObject& spawnPointAndDirection, float force);

protected:
    virtual engine::Rigidbody* Body() const = 0;
    // Switches the collider, the body's kinematic flag and the object as one.
    void SetFlying(engine::Collider* collider, engine::Rigidbody* body, bool flying);
    // A copy of the effect template at point, unrotated, removed after its cycle.
    static void SpawnImpactEffect(const engine::ParticleSystem* effectTemplate, engine::Vector3 point);
};

}  // namespace game
