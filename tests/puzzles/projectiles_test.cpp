// The projectiles: a launcher called by name throws its projectile from the spawn point; at its first
// contact it spawns its impact effect, signals when it hit a target and is put away.

#include <gtest/gtest.h>

#include "engine/objects.h"
#include "engine/physics/sphere_collider.h"
#include "puzzles/ch2/ch2_throw_phosphor_bomb.h"
#include "puzzles/ch4/ch4_fire_cannon_ball.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using logic_test::Lines;

// A spawn point at the origin looking along +z, a target wall ahead and another wall to the right.
class ProjectilesTest : public puzzles_test::TouchFixture {
protected:
    ProjectilesTest() {
        ProbeSignals({"target_hit", "tower_hit"});
        RecordSounds();
        spawn = engine::GameObject::Create("spawn");
        target = MakeBox("target", {0, 0, 5}, {2, 2, 0.2f});
        other = MakeBox("other", {5, 0, 5}, {2, 2, 0.2f});
        impact = engine::GameObject::Create("impact")->AddComponent<engine::ParticleSystem>();
        // The bomb test ends by waiting for the impact clones to vanish, so a longer duration here
        // needs more frames there.
        impact->SetDuration(0.5f);
    }
    // The collider and rigidbody go on before T, so T finds both on its object whenever it first
    // looks for them.
    template <typename T>
    T* MakeProjectile(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
        go->AddComponent<engine::Rigidbody>();
        return go->AddComponent<T>();
    }
    void AimAt(engine::Vector3 at) { spawn->transform()->LookAt(at, engine::Vector3::Up()); }
    // Counts the live copies by their name; the prefab itself is called plain "impact" and stays
    // out of the count.
    int Impacts() const {
        int n = 0;
        for (engine::ParticleSystem* p : engine::FindObjectsOfType<engine::ParticleSystem>())
            if (p->gameObject()->name() == "impact(Clone)") ++n;
        return n;
    }

    engine::GameObject* spawn = nullptr;
    engine::BoxCollider* target = nullptr;
    engine::BoxCollider* other = nullptr;
    engine::ParticleSystem* impact = nullptr;
};

TEST_F(ProjectilesTest, TheBombSignalsOnlyItsTargetAndLeavesEachFlightsTrailStoppedInTheScene) {
    auto* bomb = MakeProjectile<game::CH2_PhosphorBomb>("bomb");
    bomb->SetImpactParticlePrefab(impact);
    bomb->SetSendSignalOnThisInpact(target);
    bomb->SetSendSignalLogicHandlerID(handler->CompID());
    bomb->SetSignalToSend("target_hit");
    bomb->TrailParticlePrefab = engine::GameObject::Create("trail")->AddComponent<engine::ParticleSystem>();
    auto* launcher = engine::GameObject::Create("launcher")->AddComponent<game::CH2_ThrowPhosphorBomb>();
    launcher->SpawnPointAndDirection = spawn;
    // The force has to carry the bomb to either wall within the 13 frames of a flight; the wall to
    // the right is the farther one, about 7.1 units from the spawn point against 5.
    launcher->ForceValue = 20.0f;
    launcher->InstantiatedBomb = bomb;
    Frames(1);
    EXPECT_FALSE(bomb->gameObject()->activeSelf());  // put away at its first frame

    struct Case {
        engine::Vector3 aim;
        Lines signals;
    };
    std::vector<engine::ParticleSystem*> trails;
    // The second throw runs diagonally and passes z = 5 at x = 5, clear of the target wall around
    // x = 0, so the bomb meets a wall that must not signal.
    for (const Case& c : {Case{{0, 0, 5}, {"start target_hit", "finish target_hit"}}, Case{{5, 0, 5}, {}}}) {
        ClearJournal();
        AimAt(c.aim);
        CallByName(*launcher, "REFLNODE_FireBomb", {});
        ASSERT_TRUE(bomb->gameObject()->activeSelf());
        // The pointer is taken in flight because the bomb lets go of its trail at the impact,
        // after which SpawnedTrail() gives null.
        engine::ParticleSystem* trail = bomb->SpawnedTrail();
        ASSERT_NE(trail, nullptr);
        EXPECT_TRUE(trail->IsPlaying());
        Frames(3);
        EXPECT_EQ(trail->transform()->position(), bomb->transform()->position());  // the trail follows
        Frames(10);
        EXPECT_FALSE(bomb->gameObject()->activeSelf());
        EXPECT_TRUE(bomb->BombRigidbody()->IsKinematic());
        // One in the second round too: the first flight's impact has to be gone by then, or the
        // count would be 2.
        EXPECT_EQ(Impacts(), 1);
        EXPECT_EQ(Journal(), c.signals);
        EXPECT_TRUE(trail->IsStopped());
        EXPECT_EQ(bomb->SpawnedTrail(), nullptr);
        trails.push_back(trail);
    }
    EXPECT_NE(trails[0], trails[1]);  // a new trail each flight; the old ones stay
    // Both flights played the sound, so it depends on neither the target nor the signal.
    EXPECT_EQ(audio->played, (Lines{"cat_bomb_impact_S", "cat_bomb_impact_S"}));
    Frames(12);
    EXPECT_EQ(Impacts(), 0);  // each removed after its half-second cycle
}

TEST_F(ProjectilesTest, TheCannonBallSendsTheSignalOfTheTargetItHitsSilently) {
    auto* ball = MakeProjectile<game::CH4_CannonBall>("cannonBall");
    ball->ImpactParticlePrefab = impact;
    ball->PossibleHits = {{target, "target_hit"}, {other, "tower_hit"}};
    ball->SendSignalLogicHandlerID = handler->CompID();
    auto* launcher = engine::GameObject::Create("cannon")->AddComponent<game::CH4_FireCannonBall>();
    launcher->SpawnPointAndDirection = spawn;
    launcher->ForceValue = 20.0f;
    launcher->InstantiatedCannonBall = ball;
    launcher->CannonFireParticle = engine::GameObject::Create("muzzle")->AddComponent<engine::ParticleSystem>();
    Frames(1);
    // Aiming at the second entry shows that the signal is picked by the wall hit and not by the
    // order of the list.
    AimAt({5, 0, 5});
    CallByName(*launcher, "REFLNODE_FireCannonBall", {});
    EXPECT_TRUE(launcher->CannonFireParticle->IsPlaying());
    Frames(13);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_EQ(Journal(), (Lines{"start tower_hit", "finish tower_hit"}));
    // Sounds have been recorded since the constructor, so an empty list means the ball made none.
    EXPECT_TRUE(audio->played.empty());
    EXPECT_EQ(Impacts(), 1);

    launcher->SpawnPointAndDirection = nullptr;  // a launcher without its spawn point throws nothing
    // The ball was put away by its hit, so a throw here would show as an active ball.
    launcher->REFLNODE_FireCannonBall();
    EXPECT_FALSE(ball->gameObject()->activeSelf());
}

}  // namespace
