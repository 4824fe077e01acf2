#pragma once
// Chapter 2, the phosphor bomb: thrown by its launcher, it trails a particle effect in flight; at its
// first contact it plays its sound and impact effect, tells a logic handler when it hit its target,
// and is put away.

#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/physics/sphere_collider.h"
#include "puzzles/contract/projectile.h"

namespace game {

class ObjectID;

class CH2_PhosphorBomb : public Projectile {
public:
    static constexpr const char* PHOSPHOR_BOMB_HIT = "cat_bomb_impact_S";

    engine::Rigidbody* BombRigidbody() const { return _bombRigidbody.get(); }
    void SetBombRigidbody(engine::Rigidbody* body) { _bombRigidbody = body; }
    engine::SphereCollider* BombCollider() const { return _bombCollider.get(); }
    void SetBombCollider(engine::SphereCollider* collider) { _bombCollider = collider; }
    engine::ParticleSystem* ImpactParticlePrefab() const { return _impactParticlePrefab.get(); }
    void SetImpactParticlePrefab(engine::ParticleSystem* effect) { _impactParticlePrefab = effect; }
    engine::Collider* SendSignalOnThisInpact() const { return _sendSignalOnThisInpact.get(); }
    void SetSendSignalOnThisInpact(engine::Collider* target) { _sendSignalOnThisInpact = target; }
    const std::shared_ptr<ObjectID>& SendSignalLogicHandlerID() const { return _sendSignalLogicHandlerID; }
    void SetSendSignalLogicHandlerID(std::shared_ptr<ObjectID> id) { _sendSignalLogicHandlerID = std::move(id); }
    const std::string& SignalToSend() const { return _signalToSend; }
    void SetSignalToSend(std::string signal) { _signalToSend = std::move(signal); }

    engine::Ref<engine::ParticleSystem> TrailParticlePrefab;
    // The trail of the current flight; a stopped trail stays in the scene.
    engine::ParticleSystem* SpawnedTrail() const { return _spawnedTrail.get(); }

    void DisableProjectile() override;
    void EnableProjectile() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Start() override;
    engine::Rigidbody* Body() const override { return _bombRigidbody.get(); }

private:
    engine::Routine RepositionTrailParticle();

    engine::Ref<engine::Rigidbody> _bombRigidbody;
    engine::Ref<engine::SphereCollider> _bombCollider;
    engine::Ref<engine::ParticleSystem> _impactParticlePrefab;
    engine::Ref<engine::Collider> _sendSignalOnThisInpact;
    std::shared_ptr<ObjectID> _sendSignalLogicHandlerID;
    std::string _signalToSend;
    engine::Ref<engine::ParticleSystem> _spawnedTrail;
};

}  // namespace game
