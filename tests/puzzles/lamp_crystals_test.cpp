// The lamp crystals: the light runs along the chain while each crystal stands right; played by finger,
// the end check waits until the turned crystal has stopped.

#include <gtest/gtest.h>

#include <array>

#include "foundation/normalized_xy_curve.h"
#include "objects/animator_movable_angular_data.h"
#include "puzzles/ch1/ch1_lamp_crystals_mg_action_animator.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using logic_test::Lines;

// Three crystals at x = -2, 0, 2, each turned about z from 0 to 90 degrees by a knob above its centre;
// each stands right at 90 degrees.
class LampCrystalsTest : public puzzles_test::TouchFixture {
protected:
    // The constructor leaves the minigame entered with all crystals at phase 0, the wrong end of
    // their turn. A test then chooses its own starting picture through SetPhases before it touches
    // a knob.
    LampCrystalsTest() {
        {
            // All objects are made and wired inside this block, which closes before the first
            // frame runs and before MinigameEnter is called, so neither of them meets a half-built
            // chain.
            engine::BuildScope scope;
            ProbeSignals({"lamp_lit"});
            auto tuning = engine::MakeAsset<game::AnimatorMovableAngularData>("crystal tuning");
            tuning->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
            tuning->SetSnapSpeed(game::NormalizedXYCurve(30.0f, 120.0f));
            tuning->SetMinimalMovement(0.001f);
            tuning->SetMinimalSnappingMovement(0.001f);
            std::vector<game::CH1_LampCrystals_MG_CrystalDesc> crystals;
            for (std::size_t i = 0; i < 3; ++i) {
                const std::string name = "crystal" + std::to_string(i);
                auto* pivot = engine::GameObject::Create(name)->transform();
                pivot->SetPosition({-2.0f + 2.0f * static_cast<float>(i), 0, 10});
                // The knob sits 0.5 above the pivot and is handed the pivot as its last argument.
                // TurnRight relies on this offset: its finger path is worked out for a grip 0.5
                // straight above the centre.
                knobs[i] = MakePiece(name + "Knob", pivot->position() + engine::Vector3(0, 0.5f, 0), 0.2f, pivot);
                turns[i] = ObjectWith<game::ActionAnimatorTriggerMovableAngular>(name + "Turn");
                turns[i]->SetAnimationPivot(pivot);
                turns[i]->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
                turns[i]->SetAnimatedActionObject(knobs[i]);
                turns[i]->SetAnimatorData_MovableAngular(tuning);
                turns[i]->SetAnimatorData_MovableSimple(tuning);
                turns[i]->SetEndAngle(90.0f);
                // Range takes the phase first, then its reach upwards, then its reach downwards.
                // The two snaps cover 0 to 0.5 and 0.5 to 1, so a crystal let go past 45 degrees
                // is pulled on to 90 and one let go before it falls back to 0.
                turns[i]->SetSnaps({Range(0.0f, 0.5f, 0.0f), Range(1.0f, 0.0f, 0.5f)});
                rays[i] = engine::GameObject::Create(name + "Ray");
                strays[i] = engine::GameObject::Create(name + "Stray");
                particles[i] = engine::GameObject::Create(name + "Sparks")->AddComponent<engine::ParticleSystem>();
                // The third value is the range in which the crystal stands right: phase 0.95 to 1,
                // that is 85.5 to 90 degrees. It is much narrower than the snap range, so a
                // released crystal can still be on its way home and not yet right.
                crystals.push_back({knobs[i], turns[i], Range(1.0f, 0.0f, 0.05f), {particles[i]}, strays[i], {rays[i]}});
            }
            minigame = ObjectWith<game::CH1_LampCrystals_MG_ActionAnimator>("lamp");
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("lamp_lit");
            minigame->SetCrystalDescriptors(std::move(crystals));
            for (game::ActionObject* knob : knobs) knob->RecieverAnimators().emplace_back(minigame);
        }
        Frames(1);
        minigame->MinigameEnter();
    }

    // Sets the angles directly, without press or release. Rays, strays and sparks don't follow by
    // themselves: a test has to call SetObjects or let go of a knob before it looks at them.
    void SetPhases(std::array<float, 3> phases) {
        for (std::size_t i = 0; i < 3; ++i) turns[i]->SetCurrentAngleByPhase(phases[i]);
    }
    // Turns crystal i by a quarter round with its knob and lets it go.
    void TurnRight(std::size_t i) {
        // Relative to the pivot the finger goes from (0, 0.5) over (-0.4, 0.2) to (-0.5, 0), a
        // quarter circle counter-clockwise. No frames are added after Lift, so the crystal may
        // still be snapping when this returns.
        const engine::Vector3 knob = knobs[i]->transform()->position();
        Press(knob);
        Glide(knob, knob + engine::Vector3(-0.4f, -0.3f, 0), 15);
        Glide(knob + engine::Vector3(-0.4f, -0.3f, 0), knob + engine::Vector3(-0.5f, -0.5f, 0), 10);
        Lift();
    }
    std::array<bool, 3> Shown(const std::array<engine::GameObject*, 3>& objects) const {
        return {objects[0]->activeSelf(), objects[1]->activeSelf(), objects[2]->activeSelf()};
    }
    std::array<bool, 3> Playing() const {
        return {particles[0]->IsPlaying(), particles[1]->IsPlaying(), particles[2]->IsPlaying()};
    }

    std::array<game::ActionObject*, 3> knobs{};
    std::array<game::ActionAnimatorTriggerMovableAngular*, 3> turns{};
    std::array<engine::GameObject*, 3> rays{};
    std::array<engine::GameObject*, 3> strays{};
    std::array<engine::ParticleSystem*, 3> particles{};
    game::CH1_LampCrystals_MG_ActionAnimator* minigame = nullptr;
};

TEST_F(LampCrystalsTest, TheLightStopsAtTheFirstWrongCrystal) {
    struct Case {
        std::array<float, 3> phases;
        std::array<bool, 3> lit, stray;
    };
    // A right crystal behind a wrong one stays dark and shows no stray light either, as the third
    // crystal in the second row. The last row tests both sides of the 0.95 limit: 0.96 passes the
    // light on, 0.94 stops it.
    const Case cases[] = {
        {{1, 1, 1}, {true, true, true}, {false, false, false}},
        {{1, 0, 1}, {true, false, false}, {false, true, false}},
        {{0, 1, 1}, {false, false, false}, {true, false, false}},
        {{0.96f, 1, 0.94f}, {true, true, false}, {false, false, true}},
    };
    for (const Case& c : cases) {
        SetPhases(c.phases);
        minigame->SetObjects(true, true);
        EXPECT_EQ(Shown(rays), c.lit) << c.phases[0] << " " << c.phases[1] << " " << c.phases[2];
        EXPECT_EQ(Shown(strays), c.stray) << c.phases[0] << " " << c.phases[1] << " " << c.phases[2];
        EXPECT_EQ(Playing(), c.lit);
    }
}

TEST_F(LampCrystalsTest, TheLastCrystalTurnedRightLightsTheLampOnceItHasStopped) {
    for (engine::ParticleSystem* p : particles) EXPECT_EQ(p->simulationSteps(), 1);  // warmed up at the first frame
    SetPhases({1, 1, 0});
    TurnRight(2);
    EXPECT_FALSE(minigame->finishMovement());  // still snapping home
    EXPECT_EQ(Journal(), Lines{});
    EXPECT_EQ(Playing(), (std::array<bool, 3>{false, false, false}));
    // Enough frames for the snap to end and for the delayed end check to follow it. The
    // expectations above, taken before these frames, prove that the release alone neither sends
    // the signal nor starts the sparks.
    Frames(40);
    EXPECT_NEAR(turns[2]->CurrentAngle(), 90.0f, 0.01f);
    EXPECT_EQ(Journal(), (Lines{"start lamp_lit", "finish lamp_lit"}));
    EXPECT_EQ(Playing(), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(Shown(rays), (std::array<bool, 3>{true, true, true}));
}

TEST_F(LampCrystalsTest, ACrystalTurnedRightBehindAWrongOneStaysDarkAndSolvesNothing) {
    SetPhases({1, 0, 0});
    TurnRight(2);
    // The same wait as in the solving test, so an empty journal means that the check has failed
    // and not that it is still pending.
    Frames(40);
    EXPECT_NEAR(turns[2]->CurrentAngle(), 90.0f, 0.01f);
    EXPECT_EQ(Journal(), Lines{});
    EXPECT_EQ(Playing(), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(Shown(rays), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(Shown(strays), (std::array<bool, 3>{false, true, false}));
}

}  // namespace
