/*
 * Throws a body from a spawn point, switches its flying state, and spawns a short-lived effect.
 */
#include "puzzles/contract/projectile.h"

#include "engine/math/quaternion.h"
#include "engine/objects.h"

namespace game {

void Projectile::Launch(const engine::GameObject& spawnPointAndDirection, float force) {
    transform()->SetPosition(spawnPointAndDirection.transform()->position());
    // Must come before the throw, because a kinematic body does not respond to forces.
    EnableProjectile();
    if (engine::Rigidbody* body = Body()) {
        // VelocityChange adds to the present velocity: 3 left from an earlier flight plus a force
        // of 10 along the same axis would give 13.
        body->SetVelocity(engine::Vector3::Zero());
        body->AddForce(spawnPointAndDirection.transform()->forward() * force, engine::ForceMode::VelocityChange);
    }
}

void Projectile::SetFlying(engine::Collider* collider, engine::Rigidbody* body, bool flying) {
    if (collider) collider->SetEnabled(flying);
    if (body) body->SetIsKinematic(!flying);
    gameObject()->SetActive(flying);
}

void Projectile::SpawnImpactEffect(const engine::ParticleSystem* effectTemplate, engine::Vector3 point) {
    if (!effectTemplate) return;
    engine::GameObject* effect = engine::Instantiate(*effectTemplate->gameObject(), point, engine::Quaternion::Identity());
    engine::Destroy(effect, effectTemplate->duration());
}

}  // namespace game
