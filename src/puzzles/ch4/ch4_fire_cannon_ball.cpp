/*
 * Registers the launch method with the reflection system under a signature string. A call hands
 * the ball the spawn object and the force, then plays the particle effect if one is set.
 */
#include "puzzles/ch4/ch4_fire_cannon_ball.h"

#include "engine/reflection/class_binder.h"

namespace game {

namespace {
const engine::ClassRegistration<CH4_FireCannonBall, engine::Script> ch4FireCannonBallReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_FireCannonBall"), &CH4_FireCannonBall::REFLNODE_FireCannonBall);
});
}  // namespace

CH4_FireCannonBall::~CH4_FireCannonBall() = default;

void CH4_FireCannonBall::REFLNODE_FireCannonBall() {
    if (!SpawnPointAndDirection || !InstantiatedCannonBall) return;
    InstantiatedCannonBall->Launch(*SpawnPointAndDirection, ForceValue);
    if (CannonFireParticle) CannonFireParticle->Play();
}

}  // namespace game
