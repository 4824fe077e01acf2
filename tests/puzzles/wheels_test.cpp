// The wheels, played by finger: each wheel's turn moves two emblem phases and its shaft; the solution
// is tested when all four wheels rest while the minigame is entered.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "puzzles/ch4/ch4_wheels_mini_game_action_animator.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH4_WheelsErb;
using game::CH4_WheelsMiniGameActionAnimator;
using logic_test::Lines;

// The end signal went out at least once and nothing else happened (a wheel that catches up with the
// finger rests while still held, and the rest after the release tests again).
bool OnlySolved(const Lines& journal) {
    if (journal.empty() || journal.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < journal.size(); i += 2)
        if (journal[i] != "start wheels_solved" || journal[i + 1] != "finish wheels_solved") return false;
    return true;
}

// Four looped wheels snapping every quarter turn; five emblems, each with a shaft turning about its
// up axis. Emblems 2 and 3 are set to 0.5, away from the wrap. Solved: a quarter turn of wheels 1 and 4
// (emblems 1 and 4 at 0.91, the middle at 0.06).
class WheelsTest : public puzzles_test::TouchFixture {
protected:
    WheelsTest() {
        {
            engine::BuildScope scope;
            ProbeSignals({"wheels_solved"});
            auto tuning = TurnTuning();
            for (int i = 0; i < 4; ++i) {
                wheels[i] = MakeTurnable("wheel" + std::to_string(i + 1), {-3.0f + 2.0f * static_cast<float>(i), 0, 10}, 0.0f, 360.0f,
                                         tuning, 0.8f);
                wheels[i].animator->SetLooped(true);
                wheels[i].animator->SetSnaps({Range(0.0f, 0.125f), Range(0.25f, 0.125f, 0.125f), Range(0.5f, 0.125f, 0.125f),
                                              Range(0.75f, 0.125f, 0.125f), Range(1.0f, 0.0f, 0.125f)});
            }
            for (int i = 0; i < 5; ++i) {
                auto* shaft = engine::GameObject::Create("shaft" + std::to_string(i));
                erbs[i] = engine::GameObject::Create("erb" + std::to_string(i))->AddComponent<CH4_WheelsErb>();
                erbs[i]->ShaftObject = shaft;
            }
            minigame = ObjectWith<CH4_WheelsMiniGameActionAnimator>("wheels");
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("wheels_solved");
            minigame->Wheel1ActionObject = wheels[0].knob;
            minigame->Wheel2ActionObject = wheels[1].knob;
            minigame->Wheel3ActionObject = wheels[2].knob;
            minigame->Wheel4ActionObject = wheels[3].knob;
            minigame->Wheel1AngularAnimator = wheels[0].animator;
            minigame->Wheel2AngularAnimator = wheels[1].animator;
            minigame->Wheel3AngularAnimator = wheels[2].animator;
            minigame->Wheel4AngularAnimator = wheels[3].animator;
            minigame->Erb1 = erbs[0];
            minigame->Erb2 = erbs[1];
            minigame->ErbMiddle = erbs[2];
            minigame->Erb3 = erbs[3];
            minigame->Erb4 = erbs[4];
            minigame->Erb1Correct = Range(0.91f, 0.005f, 0.005f);
            minigame->Erb2Correct = Range(0.5f, 0.005f, 0.005f);
            minigame->ErbMiddleCorrect = Range(0.06f, 0.005f, 0.005f);
            minigame->Erb3Correct = Range(0.5f, 0.005f, 0.005f);
            minigame->Erb4Correct = Range(0.91f, 0.005f, 0.005f);
            for (auto& wheel : wheels) wheel.knob->RecieverAnimators() = {wheel.animator, minigame};
            erbs[1]->SetCurrentPhase(0.5f);
            erbs[3]->SetCurrentPhase(0.5f);
        }
        Frames(1);
        minigame->MinigameEnter();
    }
    CH4_WheelsErb* Erb(const char* name) const {
        const std::string n = name;
        return n == "1" ? erbs[0] : n == "2" ? erbs[1] : n == "M" ? erbs[2] : n == "3" ? erbs[3] : erbs[4];
    }

    std::array<Turnable, 4> wheels;
    std::array<CH4_WheelsErb*, 5> erbs{};
    CH4_WheelsMiniGameActionAnimator* minigame = nullptr;
};

TEST_F(WheelsTest, AQuarterTurnOfTheFirstAndLastWheelsSolvesAtTheLastRest) {
    Turn(wheels[0], 90.0f);
    EXPECT_NEAR(wheels[0].animator->CurrentAngle(), 90.0f, 0.01f);
    EXPECT_NEAR(Erb("1")->CurrentPhase(), 0.91f, 1e-4f);
    EXPECT_NEAR(Erb("M")->CurrentPhase(), 0.03f, 1e-4f);
    EXPECT_EQ(Journal(), Lines{});
    Turn(wheels[3], 90.0f);
    EXPECT_NEAR(Erb("4")->CurrentPhase(), 0.91f, 1e-4f);
    EXPECT_NEAR(Erb("M")->CurrentPhase(), 0.06f, 1e-4f);
    EXPECT_TRUE(OnlySolved(Journal())) << ::testing::PrintToString(Journal());
    // The emblem's pose follows its phase; the shaft turned with the wheel.
    EXPECT_NEAR(erbs[0]->transform()->localEulerAngles().y, 0.91f * 360.0f, 0.05f);
    EXPECT_NEAR(erbs[0]->ShaftObject->transform()->localEulerAngles().y, 90.0f, 0.05f);
}

TEST_F(WheelsTest, AWrongWheelSolvesNothingAndNothingIsTestedWhileNotEntered) {
    Turn(wheels[0], 90.0f);
    Turn(wheels[1], 90.0f);  // emblem 1 back to 0, emblem 2 to 0.41
    const float erb1 = Erb("1")->CurrentPhase();
    EXPECT_NEAR(std::min(erb1, 1.0f - erb1), 0.0f, 1e-4f);
    EXPECT_NEAR(Erb("2")->CurrentPhase(), 0.41f, 1e-4f);
    Turn(wheels[3], 90.0f);
    EXPECT_EQ(Journal(), Lines{});

    minigame->MinigameExit();
    EXPECT_FALSE(wheels[1].knob->ActionObjectCollider()->enabled());
    wheels[1].animator->AddAngleToCurrentDeltaEvent(-80.0f);  // moved without a finger; it snaps home to 0
    Frames(40);
    EXPECT_NEAR(wheels[1].animator->CurrentAngle(), 0.0f, 0.01f);  // solved, but not entered
    EXPECT_NEAR(Erb("2")->CurrentPhase(), 0.5f, 1e-4f);
    EXPECT_EQ(Journal(), Lines{});
    minigame->MinigameEnter();
    EXPECT_TRUE(wheels[1].knob->ActionObjectCollider()->enabled());
    EXPECT_EQ(Journal(), Lines{});  // entering tests nothing
    Turn(wheels[1], 90.0f);
    EXPECT_EQ(Journal(), Lines{});
    Turn(wheels[1], -90.0f);
    EXPECT_TRUE(OnlySolved(Journal())) << ::testing::PrintToString(Journal());
}

// One 10-degree step of each wheel from emblems at 0.5, with shafts at twice the wheel's angle and
// emblem 2's shaft inverted.
TEST_F(WheelsTest, EachWheelMovesItsShaftAndTwoEmblemsAsItsRowSays) {
    struct Case {
        int wheel;
        float erb1, erb2, middle, erb3, erb4;
        float shaftAngles[5];
    };
    const float third = 0.01f / 3.0f;
    const Case cases[] = {{1, 0.49f, 0.5f, 0.5f + third, 0.5f, 0.5f, {20, 0, 0, 0, 0}},
                          {2, 0.51f, 0.49f, 0.5f, 0.5f, 0.5f, {0, 340, 0, 0, 0}},
                          {3, 0.5f, 0.5f, 0.5f, 0.49f, 0.51f, {0, 0, 0, 20, 0}},
                          {4, 0.5f, 0.5f, 0.5f + third, 0.5f, 0.49f, {0, 0, 0, 0, 20}}};
    minigame->ErbShaftMovementModificator = 2.0f;
    erbs[1]->InvertShaftMovement = true;
    for (const Case& c : cases) {
        for (CH4_WheelsErb* erb : erbs) {
            erb->SetCurrentPhase(0.5f);
            erb->ShaftObject->transform()->SetLocalRotation(engine::Quaternion::Identity());
        }
        wheels[c.wheel - 1].animator->AddAngleToCurrentDeltaEvent(10.0f);
        EXPECT_NEAR(Erb("1")->CurrentPhase(), c.erb1, 1e-5f) << c.wheel;
        EXPECT_NEAR(Erb("2")->CurrentPhase(), c.erb2, 1e-5f) << c.wheel;
        EXPECT_NEAR(Erb("M")->CurrentPhase(), c.middle, 1e-5f) << c.wheel;
        EXPECT_NEAR(Erb("3")->CurrentPhase(), c.erb3, 1e-5f) << c.wheel;
        EXPECT_NEAR(Erb("4")->CurrentPhase(), c.erb4, 1e-5f) << c.wheel;
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(erbs[i]->ShaftObject->transform()->localEulerAngles().y, c.shaftAngles[i], 0.01f) << c.wheel << " shaft " << i;
    }
}

TEST_F(WheelsTest, AFullTurnOfTheFirstWheelInStepsShiftsItsTwoEmblems) {
    for (int i = 0; i < 36; ++i) wheels[0].animator->AddAngleToCurrentDeltaEvent(10.0f);
    EXPECT_NEAR(Erb("1")->CurrentPhase(), 1.0f - 0.36f, 1e-4f);
    EXPECT_NEAR(Erb("M")->CurrentPhase(), 0.12f, 1e-4f);
    EXPECT_FLOAT_EQ(Erb("2")->CurrentPhase(), 0.5f);
}

TEST(WheelsErb, ThePhaseWrapsOnceAndPosesTheEmblem) {
    engine::Runtime runtime;
    auto* erb = engine::GameObject::Create("erb")->AddComponent<CH4_WheelsErb>();
    erb->StartingRotation = {0, 0, 10};
    erb->EndRotation = {0, 200, 10};
    struct Case {
        float from, delta, expected;
    };
    const Case cases[] = {{0.95f, 0.1f, 0.05f}, {0.02f, -0.05f, 0.97f}, {0.5f, 0.5f, 1.0f}, {0.5f, -0.5f, 0.0f}, {0.2f, 0.3f, 0.5f}};
    for (const Case& c : cases) {
        erb->SetCurrentPhase(c.from);
        erb->ErbUpdate(c.delta);
        EXPECT_NEAR(erb->CurrentPhase(), c.expected, 1e-6f) << c.from << " " << c.delta;
        const engine::Vector3 pose = erb->transform()->localEulerAngles();
        EXPECT_NEAR(pose.y, 200.0f * c.expected, 0.05f) << c.from << " " << c.delta;
        EXPECT_NEAR(pose.z, 10.0f, 0.05f);
    }
    erb->ShaftUpdate(30.0f);  // no shaft: nothing to turn
}

}  // namespace
