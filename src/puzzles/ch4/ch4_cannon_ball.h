#pragma once
// Chapter 4, the cannon ball: fired by its launcher, it flies until its first contact, spawns its
// impact effect there, tells a logic handler the signal of the target it hit, if any, and is put away.

#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/physics/sphere_collider.h"
#include "puzzles/contract/projectile.h"

namespace game {

class ObjectID;

class CH4_CannonBall : public Projectile {
public:
    struct Target {
        engine::Ref<engine::Collider> HitCollider;
        std::string signalToSend;
    };

    engine::Ref<engine::Rigidbody> CannonBallRigidbody;
    engine::Ref<engine::SphereCollider> CannonBallCollider;
    engine::Ref<engine::ParticleSystem> ImpactParticlePrefab;
    std::vector<Target> PossibleHits;
    std::shared_ptr<ObjectID> SendSignalLogicHandlerID;

    void DisableProjectile() override;
    void EnableProjectile() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Start() override;
    engine::Rigidbody* Body() const override { return CannonBallRigidbody.get(); }
};

}  // namespace game
