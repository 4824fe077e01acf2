// The wall lock, played by finger: the door wheel picks a bar, the lever moves it one step per throw,
// within its limits.

#include <gtest/gtest.h>

#include "puzzles/ch6/ch6_wall_lock_mini_game_action_animator.h"
#include "tests/puzzles/dial_fixture.h"

namespace {

using game::CH6_WallLockMiniGameActionAnimator;
using logic_test::Lines;

// The wheel turns from 0 to 180 degrees and picks bar 0 at 0 and bar 1 at 180 (at 90 none). The lever
// is up at 0 and down at 90 degrees. Bar 0 is right at step 1, bar 1 at step -1.
class WallLockTest : public puzzles_test::DialFixture {
protected:
    WallLockTest() {
        ProbeSignals({"wall_open"});

        wheel = MakeDial("wheel", {-2, 0, 10}, 0.0f, 180.0f, Steps(3));
        lever = MakeDial("lever", {2, 0, 10}, 0.0f, 90.0f, Steps(2));
        for (int i = 0; i < 2; ++i) {
            bars[i] = engine::GameObject::Create("bar" + std::to_string(i))->transform();
            bars[i]->SetLocalPosition({static_cast<float>(i), 3.0f, 10.0f});
        }
        // Made after the dials, so that it wakes and updates after them.
        minigame = engine::Built([this] {
            auto* mg = ObjectWith<CH6_WallLockMiniGameActionAnimator>("wall lock");
            mg->AllVerticalLocks = {{bars[0], 1, -1, {1}, Range(0.0f, 0.1f, 0.0f), {}, 0},
                                    {bars[1], 1, -1, {-1}, Range(1.0f, 0.0f, 0.1f), {}, 0}};
            mg->LeverAnimator = lever.animator;
            mg->LeverUpSnap = Range(0.0f, 0.5f, 0.0f);
            mg->DoorWheelAnimator = wheel.animator;
            mg->SetMgEndLogicHandlerID(handler->CompID());
            mg->SetMgEndSignalValue("wall_open");
            return mg;
        });
        lever.knob->RecieverAnimators() = {minigame};
        Frames(1);
        minigame->MinigameEnter();
    }

    int BarStep(int bar) const { return minigame->AllVerticalLocks[static_cast<std::size_t>(bar)].CurrentPositionVal; }
    void ExpectBarAt(int bar, float x) {
        EXPECT_NEAR(bars[bar]->localPosition().x, x, 1e-4f) << "bar " << bar;
        EXPECT_FLOAT_EQ(bars[bar]->localPosition().y, 3.0f);
    }

    Dial wheel, lever;
    engine::Transform* bars[2] = {};
    CH6_WallLockMiniGameActionAnimator* minigame = nullptr;
};

TEST_F(WallLockTest, EachThrowMovesThePickedBarOneStepAndTheRightStepsOpenIt) {
    TurnTo(lever, 90.0f);  // from up: bar 0 one step up
    EXPECT_EQ(BarStep(0), 1);
    ExpectBarAt(0, 0.1f);
    EXPECT_EQ(minigame->CurrentVerticalLock(), nullptr);
    EXPECT_EQ(Journal(), Lines{});

    TurnTo(wheel, 180.0f);
    TurnTo(lever, 0.0f);  // from down: bar 1 one step down
    EXPECT_EQ(BarStep(1), -1);
    ExpectBarAt(1, 0.9f);
    ExpectBarAt(0, 0.1f);
    EXPECT_EQ(Journal(), (Lines{"start wall_open", "finish wall_open"}));
}

TEST_F(WallLockTest, ABarAtItsLimitKeepsTheLeverStillAndFree) {
    TurnTo(lever, 90.0f);  // bar 0 at +1
    TurnTo(wheel, 180.0f);
    TurnTo(lever, 0.0f);   // bar 1 at -1, lever up again
    TurnTo(wheel, 0.0f);
    ClearJournal();
    TurnTo(lever, 90.0f);  // bar 0 is at its highest step
    EXPECT_NEAR(lever.animator->CurrentAngle(), 0.0f, 0.01f);
    EXPECT_FALSE(lever.animator->InInputManagerInfluence());
    EXPECT_EQ(BarStep(0), 1);
    ExpectBarAt(0, 0.1f);
    EXPECT_EQ(Journal(), Lines{});

    // With the wheel between two bars nothing is picked and the lever does not move either.
    TurnTo(wheel, 90.0f);
    TurnTo(lever, 90.0f);
    EXPECT_NEAR(lever.animator->CurrentAngle(), 0.0f, 0.01f);
    EXPECT_FALSE(lever.animator->InInputManagerInfluence());
}

TEST_F(WallLockTest, ALeverLetGoHalfWaySnapsBackAndTheBarKeepsItsStep) {
    Hold(lever, 30.0f, 8);
    EXPECT_NEAR(bars[0]->localPosition().x, 0.1f * lever.animator->CurrentPhase(), 1e-4f);  // follows the lever
    EXPECT_GT(bars[0]->localPosition().x, 0.02f);
    pointer.ReleaseButton(0);
    Frames(30);
    EXPECT_NEAR(lever.animator->CurrentAngle(), 0.0f, 0.01f);
    EXPECT_EQ(BarStep(0), 0);
    ExpectBarAt(0, 0.0f);
    EXPECT_EQ(minigame->CurrentVerticalLock(), nullptr);
}

TEST_F(WallLockTest, ABarListEmptiedDuringAMoveEndsTheMoveWithoutABar) {
    Hold(lever, 60.0f, 4);
    ASSERT_NE(minigame->CurrentVerticalLock(), nullptr);
    minigame->AllVerticalLocks.clear();
    EXPECT_EQ(minigame->CurrentVerticalLock(), nullptr);
    pointer.ReleaseButton(0);
    Frames(30);
    EXPECT_FALSE(lever.animator->InInputManagerInfluence());
    EXPECT_EQ(Journal(), (Lines{"start wall_open", "finish wall_open"}));  // no bars counts as open
}

TEST_F(WallLockTest, ALeverThatRestsWithoutSnappingEndsTheMoveSoTheNextThrowWorks) {
    lever.animator->Snaps().clear();
    TurnTo(lever, 60.0f);
    EXPECT_EQ(minigame->CurrentVerticalLock(), nullptr);
    EXPECT_EQ(BarStep(0), 1);  // it rests on the down side
    lever.animator->SetSnaps(Steps(2));
    TurnTo(wheel, 180.0f);
    TurnTo(lever, 0.0f);
    EXPECT_EQ(BarStep(1), -1);
}

TEST_F(WallLockTest, OutsideTheMinigameTheBarDoesNotFollowAndNoBarsCountsAsOpen) {
    minigame->MinigameExit();
    TurnTo(lever, 90.0f);
    EXPECT_EQ(BarStep(0), 1);
    ExpectBarAt(0, 0.0f);  // the bars only animate while the minigame is entered

    ClearJournal();
    minigame->AllVerticalLocks.clear();
    TurnTo(lever, 0.0f);
    EXPECT_EQ(Journal(), Lines{});  // no bar picked: no move, no check
}

TEST_F(WallLockTest, ADestroyedMinigameNoLongerHearsTheLever) {
    const std::size_t snapEnd = lever.animator->AnimatorSnapEnd.subscriberCount();
    const std::size_t stopped = lever.animator->ObjectTroppedMovingEvent.subscriberCount();
    engine::DestroyImmediate(minigame->gameObject());
    EXPECT_EQ(lever.animator->AnimatorSnapEnd.subscriberCount(), snapEnd - 1);  // at once, not when freed
    EXPECT_EQ(lever.animator->ObjectTroppedMovingEvent.subscriberCount(), stopped - 1);
    lever.animator->AddAngleToCurrentDeltaEvent(20.0f);  // off its rest: it snaps back and stops
    Frames(30);
    EXPECT_NEAR(lever.animator->CurrentAngle(), 0.0f, 0.01f);
    EXPECT_EQ(Journal(), Lines{});
}

}  // namespace
