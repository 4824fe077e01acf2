#pragma once
// Chapter 4, the launcher a graph calls to fire the cannon ball, with the muzzle effect.

#include "engine/object.h"
#include "engine/particles/particle_system.h"
#include "puzzles/ch4/ch4_cannon_ball.h"

namespace game {

class CH4_FireCannonBall : public engine::Script {
public:
    // Defined with the reflection entry, so that every program holding the class registers it.
    ~CH4_FireCannonBall() override;

    engine::Ref<engine::GameObject> SpawnPointAndDirection;
    float ForceValue = 1.0f;
    engine::Ref<CH4_CannonBall> InstantiatedCannonBall;
    engine::Ref<engine::ParticleSystem> CannonFireParticle;

    // Nothing without a spawn point or a ball.
    void REFLNODE_FireCannonBall();
};

}  // namespace game
