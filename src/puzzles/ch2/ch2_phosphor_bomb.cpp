/*
 * Switches the bomb between rest and flight and keeps a trail effect at its position while it
 * flies. EnableProjectile spawns the trail and starts the routine that moves it; a collision ends
 * in DisableProjectile, which stops both.
 */
#include "puzzles/ch2/ch2_phosphor_bomb.h"

#include "engine/objects.h"
#include "frontend/audio/audio_manager.h"
#include "logic/logic_handler.h"

namespace game {

void CH2_PhosphorBomb::Start() {
    _bombCollider = GetComponent<engine::SphereCollider>();
    _bombRigidbody = GetComponent<engine::Rigidbody>();
    // Must follow the two lookups, because it hands the collider and the body to SetFlying.
    DisableProjectile();
}

void CH2_PhosphorBomb::DisableProjectile() {
    StopAllRoutines();
    SetFlying(_bombCollider.get(), _bombRigidbody.get(), false);
    if (_spawnedTrail) _spawnedTrail->Stop();
    _spawnedTrail.reset();
}

void CH2_PhosphorBomb::EnableProjectile() {
    SetFlying(_bombCollider.get(), _bombRigidbody.get(), true);
    if (!TrailParticlePrefab) return;
    // The trail becomes a sibling of the bomb, not its child, so it would stay at the launch point
    // without RepositionTrailParticle.
    engine::GameObject* trail = engine::Instantiate(*TrailParticlePrefab->gameObject(), transform()->position(),
                                                    TrailParticlePrefab->transform()->rotation(), transform()->parent());
    _spawnedTrail = trail->GetComponent<engine::ParticleSystem>();
    if (_spawnedTrail) _spawnedTrail->Play();
    StartRoutine(RepositionTrailParticle());
}

engine::Routine CH2_PhosphorBomb::RepositionTrailParticle() {
    while (_spawnedTrail) {
        _spawnedTrail->transform()->SetPosition(transform()->position());
        co_await engine::WaitForNextFrame();
    }
}

void CH2_PhosphorBomb::OnCollisionEnter(const engine::Collision& collision) {
    AudioManager::Instance()->PlayAudioSound(PHOSPHOR_BOMB_HIT);
    SpawnImpactEffect(_impactParticlePrefab.get(), collision.contactPoint);
    // The null test keeps an unset target from matching a contact that has no collider.
    if (collision.collider && collision.collider == _sendSignalOnThisInpact.get())
        LogicHandler::SendSignalToLogicHandler(_sendSignalLogicHandlerID, _signalToSend);
    DisableProjectile();
}

}  // namespace game
