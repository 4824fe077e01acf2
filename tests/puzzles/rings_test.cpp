// The rings, played by finger: each ring takes its own drags; the minigame tests the solution when
// the last ring comes to rest while it is entered.

#include <gtest/gtest.h>

#include <array>

#include "engine/objects.h"
#include "puzzles/ch4/ch4_rings_mini_game_action_animator.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH4_RingsMiniGameActionAnimator;
using logic_test::Lines;

const Lines kSolved{"start rings_solved", "finish rings_solved"};

// Five rings side by side, each turning from 0 to 180 degrees and snapping to either end; ring i is
// right at 180 degrees. Ring 5 starts at 0, the others start right.
class RingsTest : public puzzles_test::TouchFixture {
protected:
    RingsTest() {
        {
            engine::BuildScope scope;
            ProbeSignals({"rings_solved"});
            auto tuning = TurnTuning();
            for (int i = 0; i < 5; ++i) {
                rings[i] = MakeTurnable("ring" + std::to_string(i + 1), {-4.0f + 2.0f * static_cast<float>(i), 0, 10}, 0.0f, 180.0f,
                                        tuning, 0.8f);
                rings[i].animator->SetSnaps({Range(0.0f, 0.5f, 0.0f), Range(1.0f, 0.0f, 0.5f)});
                rings[i].animator->SetInitPhase(i < 4 ? 1.0f : 0.0f);
            }
            minigame = ObjectWith<CH4_RingsMiniGameActionAnimator>("rings");
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("rings_solved");
            minigame->Ring1AngularAnimator = rings[0].animator;
            minigame->Ring2AngularAnimator = rings[1].animator;
            minigame->Ring3AngularAnimator = rings[2].animator;
            minigame->Ring4AngularAnimator = rings[3].animator;
            minigame->Ring5AngularAnimator = rings[4].animator;
            minigame->Ring1CorrectSolution = Range(1.0f, 0.0f, 0.05f);
            minigame->Ring2CorrectSolution = Range(1.0f, 0.0f, 0.05f);
            minigame->Ring3CorrectSolution = Range(1.0f, 0.0f, 0.05f);
            minigame->Ring4CorrectSolution = Range(1.0f, 0.0f, 0.05f);
            minigame->Ring5CorrectSolution = Range(1.0f, 0.0f, 0.05f);
            for (auto& ring : rings) {
                ring.knob->RecieverAnimators() = {ring.animator, minigame};
                minigame->AllRingsColliders.emplace_back(ring.knob->gameObject()->GetComponent<engine::BoxCollider>());
            }
            minigame->AllRingsColliders.emplace_back(nullptr);  // a missing entry is skipped
        }
        Frames(1);
        minigame->MinigameEnter();
    }

    std::array<Turnable, 5> rings;
    CH4_RingsMiniGameActionAnimator* minigame = nullptr;
};

TEST_F(RingsTest, TurningTheLastRingRightSolvesAtItsRestAndEveryLaterRestSendsAgain) {
    Turn(rings[4], 150.0f);  // released short of the end: it snaps home
    EXPECT_NEAR(rings[4].animator->CurrentAngle(), 180.0f, 0.01f);
    EXPECT_EQ(Journal(), kSolved);

    ClearJournal();
    Turn(rings[0], -20.0f);  // away and back by the snap: solved again, no latch
    EXPECT_NEAR(rings[0].animator->CurrentAngle(), 180.0f, 0.01f);
    EXPECT_EQ(Journal(), kSolved);
}

TEST_F(RingsTest, ARingLeftOutOfItsRangeSolvesNothing) {
    Turn(rings[4], 150.0f);
    ClearJournal();
    Turn(rings[2], -150.0f);  // ring 3 back to 0
    EXPECT_NEAR(rings[2].animator->CurrentAngle(), 0.0f, 0.01f);
    Turn(rings[1], -20.0f);
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(RingsTest, OnlyTheLastRingToStopTests) {
    // Two rings released far and near their snap: the near one stops first, while the other still moves.
    rings[3].animator->SetCurrentAngle(170.0f);
    rings[4].animator->SetCurrentAngle(100.0f);
    int testsWhileMoving = 0;
    auto watch = rings[3].animator->ObjectTroppedMovingEvent.Subscribe([&](game::ActionAnimatorTriggerBase*) {
        if (rings[4].animator->AngularSpeedOfActionObject() > 0.0f) ++testsWhileMoving;
        EXPECT_EQ(Journal(), Lines{});
    });
    Frames(40);
    EXPECT_EQ(testsWhileMoving, 1);
    EXPECT_NEAR(rings[4].animator->CurrentAngle(), 180.0f, 0.01f);
    EXPECT_EQ(Journal(), kSolved);
}

TEST_F(RingsTest, NothingIsTestedOutsideTheMinigameAndTheCollidersFollowEnteringAndLeaving) {
    minigame->MinigameExit();
    for (auto& ring : rings) EXPECT_FALSE(ring.knob->ActionObjectCollider()->enabled());
    rings[4].animator->SetCurrentAngle(120.0f);  // snaps home while not entered
    Frames(40);
    EXPECT_NEAR(rings[4].animator->CurrentAngle(), 180.0f, 0.01f);
    EXPECT_EQ(Journal(), Lines{});
    minigame->MinigameEnter();
    for (auto& ring : rings) EXPECT_TRUE(ring.knob->ActionObjectCollider()->enabled());
}

TEST_F(RingsTest, DestroyedMinigameNoLongerListensToItsRings) {
    engine::DestroyImmediate(minigame->gameObject());
    rings[4].animator->SetCurrentAngle(120.0f);
    Frames(40);
    EXPECT_EQ(Journal(), Lines{});
}

}  // namespace
