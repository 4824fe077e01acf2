// The fluid tanks, played by finger: the lower selector picks the source, the upper one the
// destination, and a pull of the valve lever pours what fits.

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "player/input/input_action_manager.h"
#include "puzzles/ch6/ch6_timeshift_fluid_mg_action_animator.h"
#include "tests/puzzles/dial_fixture.h"

namespace {

using game::CH6_TimeshiftFluidMGActionAnimator;
using logic_test::Lines;

std::shared_ptr<engine::AnimatorController> ColumnController() {
    auto c = engine::MakeAsset<engine::AnimatorController>("fluid column");
    engine::AnimatorControllerLayer layer;
    layer.states = {{"Empty", 1.0f}, {"Indicator", 1.0f}};
    c->layers.push_back(layer);
    return c;
}

// Tanks of 10 holding 7, 6 and 0 at the start; solved at 3, 0 and 10. Selectors turn from 0 to 90
// degrees and rest at 0 (left), 45 (middle) and 90 (right); the valve lever pours when pulled to 60
// and springs back.
class FluidTanksTest : public puzzles_test::DialFixture {
protected:
    FluidTanksTest() {
        {
            engine::BuildScope scope;
            ProbeSignals({"tanks_solved"});

            minigame = ObjectWith<CH6_TimeshiftFluidMGActionAnimator>("tanks");
            up = MakeDial("up", {-2, 1, 10}, 0.0f, 90.0f, Steps(3));
            down = MakeDial("down", {-2, -1, 10}, 0.0f, 90.0f, Steps(3));
            valve = MakeDial("valve", {2, 0, 10}, 0.0f, 60.0f, {Range(0.0f, 1.0f, 0.0f)});
            valve.animator->SetImmediateTriggers({Range(1.0f, 0.0f, 0.05f)});
            for (const Dial* d : {&up, &down, &valve}) d->knob->RecieverAnimators().emplace_back(minigame);
            minigame->UpSelector = up.knob;
            minigame->UpSelectorAnimator = up.animator;
            minigame->DownSelector = down.knob;
            minigame->DownSelectorAnimator = down.animator;
            minigame->ValveLever = valve.knob;
            minigame->ValveLeverAnimator = valve.animator;
            minigame->LeftSnap = Range(0.0f, 0.1f, 0.0f);
            minigame->MidSnap = Range(0.5f, 0.1f, 0.1f);
            minigame->RightSnap = Range(1.0f, 0.0f, 0.1f);
            const int starts[3] = {7, 6, 0}, solutions[3] = {3, 0, 10};
            CH6_TimeshiftFluidMGActionAnimator::TankTube* tanks[3] = {&minigame->LeftTube, &minigame->MidTube, &minigame->RightTube};
            for (int i = 0; i < 3; ++i) {
                auto* column = engine::GameObject::Create("column" + std::to_string(i))->AddComponent<engine::Animator>();
                column->SetRuntimeAnimatorController(ColumnController());
                column->SetSpeed(0.0f);
                columns[i] = column;
                tanks[i]->FluidColumn = column;
                tanks[i]->StartingState = starts[i];
                tanks[i]->CorrectSolution = solutions[i];
            }
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("tanks_solved");
        }
        Frames(1);
        minigame->MinigameEnter();
    }

    std::vector<int> Amounts() const {
        return {minigame->LeftTube.CurrentState, minigame->MidTube.CurrentState, minigame->RightTube.CurrentState};
    }
    // From the tank of the lower selector to the tank of the upper one (0 left, 1 middle, 2 right).
    void Pour(int from, int to) {
        TurnTo(down, 45.0f * static_cast<float>(from));
        TurnTo(up, 45.0f * static_cast<float>(to));
        TurnTo(valve, 60.0f);
    }
    float Shown(int i) const { return columns[i]->GetCurrentAnimatorStateInfo(0).normalizedTime; }

    Dial up, down, valve;
    engine::Animator* columns[3] = {};
    CH6_TimeshiftFluidMGActionAnimator* minigame = nullptr;
};

TEST_F(FluidTanksTest, TwoPoursSolveItAndTheColumnsFollowAtTheirSpeed) {
    EXPECT_EQ(Amounts(), (std::vector<int>{7, 6, 0}));
    EXPECT_TRUE(columns[0]->GetCurrentAnimatorStateInfo(0).IsName("Indicator"));
    EXPECT_FLOAT_EQ(Shown(0), 0.7f);

    Pour(0, 1);  // 7 into 6: the middle fills to 10, 3 stay behind
    EXPECT_EQ(Amounts(), (std::vector<int>{3, 10, 0}));
    EXPECT_EQ(audio->played, std::vector<std::string>{"upper_liquid_S"});
    EXPECT_NEAR(valve.animator->CurrentAngle(), 0.0f, 0.01f);  // the pull ended and the lever sprang back
    EXPECT_FALSE(valve.animator->InInputManagerInfluence());
    EXPECT_EQ(Journal(), Lines{});

    Pour(1, 2);
    EXPECT_EQ(Amounts(), (std::vector<int>{3, 0, 10}));
    EXPECT_EQ(Journal(), (Lines{"start tanks_solved", "finish tanks_solved"}));

    // The columns move by at most 0.3 of a tank per second towards their amounts.
    const float before = Shown(2);
    Frames(10);
    EXPECT_NEAR(Shown(2), std::min(1.0f, before + 0.3f * 0.5f), 1e-4f);
    Frames(80);
    EXPECT_FLOAT_EQ(Shown(0), 0.3f);
    EXPECT_FLOAT_EQ(Shown(1), 0.0f);
    EXPECT_FLOAT_EQ(Shown(2), 1.0f);
}

TEST_F(FluidTanksTest, APullThatMovesNothingStillChecksTheEndAndOnlyRealPoursSound) {
    struct Case {
        int from, to;
        float downAngle, upAngle;  // where the selectors stand
        std::vector<int> after;
        bool sound;
    };
    // A full middle tank first: 7 into 6 leaves 3 and 10.
    Pour(0, 1);
    audio->played.clear();
    const Case cases[] = {
        {0, 1, 0.0f, 45.0f, {3, 10, 0}, false},   // into a full tank
        {0, 0, 0.0f, 0.0f, {3, 10, 0}, false},    // source and destination the same
        {0, 1, 22.5f, 45.0f, {3, 10, 0}, false},  // the source selector between tanks
        {1, 0, 45.0f, 0.0f, {10, 3, 0}, true},
    };
    for (const Case& c : cases) {
        down.animator->Snaps().clear();  // let the selectors rest between tanks too
        up.animator->Snaps().clear();
        TurnTo(down, c.downAngle);
        TurnTo(up, c.upAngle);
        ClearJournal();
        TurnTo(valve, 60.0f);
        EXPECT_EQ(Amounts(), c.after) << c.from << " -> " << c.to;
        EXPECT_EQ(audio->played.empty(), !c.sound) << c.from << " -> " << c.to;
        EXPECT_FALSE(valve.animator->InInputManagerInfluence());
        audio->played.clear();
    }
}

TEST_F(FluidTanksTest, OutsideTheMinigameTheValvePoursNothingAndTheColumnsStayStill) {
    minigame->MinigameExit();
    TurnTo(down, 0.0f);
    TurnTo(up, 45.0f);
    TurnTo(valve, 60.0f);
    EXPECT_EQ(Amounts(), (std::vector<int>{7, 6, 0}));
    EXPECT_TRUE(audio->played.empty());

    // Shown solved from the graph: amounts and columns at once, no signal.
    CallByName(*minigame, "REFLNODE_ShowVisualyEndMinigame", {});
    EXPECT_EQ(Amounts(), (std::vector<int>{3, 0, 10}));
    EXPECT_FLOAT_EQ(Shown(0), 0.3f);
    EXPECT_FLOAT_EQ(Shown(2), 1.0f);
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(FluidTanksTest, ADestroyedMinigameNoLongerHearsTheValve) {
    const std::size_t listeners = valve.animator->ImmediateTriggerEvent.subscriberCount();
    engine::DestroyImmediate(minigame->gameObject());
    EXPECT_EQ(valve.animator->ImmediateTriggerEvent.subscriberCount(), listeners - 1);  // at once, not when freed
    TurnTo(valve, 60.0f);
    EXPECT_TRUE(audio->played.empty());
    EXPECT_EQ(Journal(), Lines{});
}

TEST(FluidTankTube, InsertKeepsWhatFitsAndTakeStopsAtZero) {
    CH6_TimeshiftFluidMGActionAnimator::TankTube tube;
    tube.CurrentState = 6;
    EXPECT_EQ(tube.InserValue(7), 3);
    EXPECT_EQ(tube.CurrentState, 10);
    EXPECT_EQ(tube.InserValue(2), 2);
    tube.TakeValue(12);
    EXPECT_EQ(tube.CurrentState, 0);
}

}  // namespace
