/*
 * Keeps the ball disabled from Start until EnableProjectile, and disables it again at the end of
 * each collision, whether or not a target was hit.
 */
#include "puzzles/ch4/ch4_cannon_ball.h"

#include <algorithm>

#include "logic/logic_handler.h"

namespace game {

void CH4_CannonBall::Start() {
    CannonBallCollider = GetComponent<engine::SphereCollider>();
    CannonBallRigidbody = GetComponent<engine::Rigidbody>();
    DisableProjectile();
}

void CH4_CannonBall::DisableProjectile() { SetFlying(CannonBallCollider.get(), CannonBallRigidbody.get(), false); }

void CH4_CannonBall::EnableProjectile() { SetFlying(CannonBallCollider.get(), CannonBallRigidbody.get(), true); }

void CH4_CannonBall::OnCollisionEnter(const engine::Collision& collision) {
    SpawnImpactEffect(ImpactParticlePrefab.get(), collision.contactPoint);
    // The first match in list order wins. A contact without a collider matches nothing, not even a
    // target whose own HitCollider is unset.
    auto hit = std::find_if(PossibleHits.begin(), PossibleHits.end(), [&collision](const Target& target) {
        return collision.collider && target.HitCollider.get() == collision.collider;
    });
    if (hit != PossibleHits.end()) LogicHandler::SendSignalToLogicHandler(SendSignalLogicHandlerID, hit->signalToSend);
    DisableProjectile();
}

}  // namespace game
