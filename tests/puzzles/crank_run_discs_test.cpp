// The crank-run discs, played by finger: the disc is turned by its knob, the crank pulled by its
// handle, and a pull runs the disc on through a timed run that is judged where the disc stood.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/reflection/reflection_registry.h"
#include "engine/transform.h"
#include "foundation/normalized_xy_curve.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "objects/animator_movable_angular_data.h"
#include "progress/stages/stage_manager.h"
#include "puzzles/ch5/ch5_astro_mini_game_base.h"
#include "puzzles/ch5/ch5_astro_mini_game_second_phase_base.h"
#include "support/log_capture.h"
#include "tests/puzzles/crank_fixture.h"

namespace {

using game::CH5_AstroMiniGameBase;
using game::CH5_AstroMiniGameSecondPhaseBase;
using logic_test::Lines;

// One looped disc at (0,0,10) over a whole turn, finish ranges at 0 and at a quarter turn, and two
// selectors: one at ratio 3 turning the other way, one at ratio 1.
class AstroTest : public puzzles_test::CrankRunFixture {
protected:
    AstroTest() {
        ProbeSignals({"astro_solved"});
        finish0 = Range(0.0f, 0.02f, 0.0f);
        // The range covers phases 0.2 to 0.3, which on this 360-degree disc is 72 to 108 degrees.
        finish1 = Range(0.25f, 0.05f, 0.05f);
        // The disc is completed before the minigame that refers to it is built.
        disc = engine::Built([this] {
            auto* d = Angular("disc", {0, 0, 10}, 360.0f, &knob);
            d->SetLooped(true);
            d->SetSnaps({finish0, finish1});
            return d;
        });
        slow = engine::GameObject::Create("slow selector");
        same = engine::GameObject::Create("same selector");
        {
            engine::BuildScope scope;
            minigame = ObjectWith<CH5_AstroMiniGameBase>("astro");
            minigame->SetCompID(MakeID("astro_1"));
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("astro_solved");
            minigame->angularAnimatorDisc = disc;
            minigame->angularAnimatorCrank = crank;
            // The minigame gets the very PhaseInfo objects that the disc uses as snaps. A later
            // check compares these pointers to prove that the disc got its own list back after a
            // run.
            minigame->discFinishPI0 = finish0;
            minigame->discFinishPI1 = finish1;
            // Each entry holds the object, its ratio and whether it turns the other way. At ratio
            // 3 reversed, 90 degrees of the disc turn the selector by -30.
            minigame->selectorsList = {{slow, 3, true}, {same, 1, false}};
            minigame->collidersList = {knob->ActionObjectCollider(), handle->ActionObjectCollider()};
        }
        Frames(1);
    }
    // The knob from the top to the left: a quarter turn, settled in the second finish range.
    void TurnDiscQuarter() {
        // The drag ends at about 86 degrees, phase 0.24. That is inside the second finish range,
        // so the disc snaps on to exactly 90 in the frames below.
        DragPath({{0, 0.8f, 10}, {-0.6f, 0.55f, 10}, {-0.8f, 0.05f, 10}});
        Frames(20);
    }
    // The angle is read back between 0 and 360, so a turn of -30 appears as 330.
    float SlowZ() const { return slow->transform()->localEulerAngles().z; }
    bool Locked() const { return !knob->ActionObjectCollider()->enabled() && !handle->ActionObjectCollider()->enabled(); }

    game::ActionAnimatorTriggerMovableAngular* disc = nullptr;
    game::ActionObject* knob = nullptr;
    std::shared_ptr<game::PhaseInfo> finish0, finish1;
    engine::GameObject* slow = nullptr;
    engine::GameObject* same = nullptr;
    CH5_AstroMiniGameBase* minigame = nullptr;
};

TEST_F(AstroTest, APullWithTheDiscInAFinishRangeRunsItOnAndSolvesAtTheEnd) {
    TurnDiscQuarter();
    ASSERT_NEAR(disc->CurrentAngle(), 90.0f, 0.01f);
    EXPECT_NEAR(SlowZ(), 330.0f, 0.05f) << "a third of the turn, the other way";
    EXPECT_NEAR(same->transform()->localEulerAngles().z, 90.0f, 0.05f);

    PullCrank();
    EXPECT_TRUE(minigame->miniGameRunning());
    // The verdict is fixed when the run starts, from where the disc stands then; the signal waits
    // for the end of the run.
    EXPECT_TRUE(minigame->gameIsFinished()) << "judged at the pull";
    EXPECT_FALSE(stages->CanTransitionStage());
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(crank->InInputManagerInfluence()) << "the pull ends the drag";
    // The snaps are taken away during the run, so a finish range on the way cannot catch the disc.
    // They are put back when it ends.
    EXPECT_TRUE(disc->Snaps().empty());
    EXPECT_EQ(Journal(), Lines{});

    Seconds(3.1f);
    EXPECT_EQ(Journal(), (Lines{"start astro_solved", "finish astro_solved"}));
    // The default run adds 270 degrees: 90 + 270 = 360. ExpectAngle compares modulo a whole turn,
    // so a reading of 0 would pass as well.
    ExpectAngle(disc->CurrentAngle(), 90.0f + 270.0f);
    // The selector stood at 330 and turns back by a third of 270, which is 90, to 240.
    EXPECT_NEAR(SlowZ(), 240.0f, 0.05f) << "-90 degrees during the run";
    EXPECT_TRUE(stages->CanTransitionStage());
    // After a solution the running flag stays set and the colliders stay off, which keeps the
    // puzzle from being played again, while the stage itself is released.
    EXPECT_TRUE(minigame->miniGameRunning()) << "solved: locked for good";
    EXPECT_TRUE(Locked());
    EXPECT_EQ(disc->Snaps(), (game::ActionAnimatorTriggerMovableSimpleBase::PhaseList{finish0, finish1}));

    // Detached: the selectors no longer follow and the crank starts nothing.
    disc->AddAngleToCurrentDeltaEvent(30.0f);
    EXPECT_NEAR(SlowZ(), 240.0f, 0.05f);
    crank->FireEventImmediateTriggerEvent();
    Seconds(4.0f);
    // The two lines are those of the first solution; a second run would have added more.
    EXPECT_EQ(Journal().size(), 2u);
}

TEST_F(AstroTest, ADiscRunIntoAFinishRangeIsNotSolvedAndThePuzzleUnlocks) {
    // 180 degrees is phase 0.5, outside both finish ranges, so the pull is judged as not solved
    // although the run will end inside one.
    minigame->REFLNODE_loadMiniGameState(180.0f, false);
    ASSERT_NEAR(disc->CurrentPhase(), 0.5f, 1e-5f);
    PullCrank();
    EXPECT_FALSE(minigame->gameIsFinished());
    Seconds(1.0f);
    crank->FireEventImmediateTriggerEvent();  // another trigger during the run starts nothing
    Seconds(2.0f);
    // 180 + 270 = 450, and the looped disc wraps that to 90. A second run started by the extra
    // trigger would have left it elsewhere.
    EXPECT_NEAR(disc->CurrentAngle(), 90.0f, 0.01f) << "180 + 270 wrapped, in the second finish range";
    EXPECT_EQ(Journal(), Lines{});
    EXPECT_FALSE(minigame->miniGameRunning());
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(stages->CanTransitionStage());

    Frames(10);  // the crank has snapped home
    PullCrank();  // now it stood in range at the pull
    Seconds(3.0f);
    EXPECT_EQ(Journal(), (Lines{"start astro_solved", "finish astro_solved"}));
}

TEST_F(AstroTest, TheRestoreSetsThePhaseOfTheAngleFromEitherEnd) {
    struct Case {
        float angle;
        bool fromTheEnd;
        float phase;
    };
    // The phase is the size of the angle over 360, or one minus that when counted from the end:
    // 270 gives 0.75 or 0.25. For -90 the sign is dropped, giving 0.25 and not 0.75. Zero from the
    // end is phase 1, read as 360 degrees.
    for (const Case& c : {Case{270.0f, false, 0.75f}, Case{270.0f, true, 0.25f}, Case{-90.0f, false, 0.25f}, Case{0.0f, true, 1.0f}}) {
        // Each case starts from phase 0 again, so that it does not build on the turn of the one
        // before.
        disc->SetInitPhase(0.0f);
        disc->SpecialInit();
        minigame->REFLNODE_loadMiniGameState(c.angle, c.fromTheEnd);
        EXPECT_NEAR(disc->CurrentPhase(), c.phase, 1e-5f) << c.angle << " " << c.fromTheEnd;
        EXPECT_NEAR(disc->CurrentAngle(), 360.0f * c.phase, 1e-3f);
    }
}

TEST_F(AstroTest, GraphsReachTheMethodsAndPropertiesByName) {
    CallByName(*minigame, "REFLNODE_loadMiniGameState", {"angle", "fromTheEnd"}, 270.0f, false);
    EXPECT_NEAR(disc->CurrentPhase(), 0.75f, 1e-5f);
    EXPECT_NEAR(SlowZ(), 270.0f, 0.05f) << "the selectors follow the restore's turn";
    CallByName(*minigame, "REFLNODE_turnOffEvents", {});
    // With the events off, this turn must not reach the selector; if it did, the reading would
    // fall from 270 to 260.
    disc->AddAngleToCurrentDeltaEvent(30.0f);
    EXPECT_NEAR(SlowZ(), 270.0f, 0.05f);
    // The shuffle is started directly, so it still runs after the events have been turned off.
    CallByName(*minigame, "REFLNODE_shuffleMiniGame", {"checkEndMiniGame"}, true);
    EXPECT_TRUE(minigame->miniGameRunning());
    const engine::ReflectedType* type = engine::ReflectionRegistry::Instance().ClassOf(*minigame);
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindProperty("REFLPROP_DefaultAngle"), nullptr);
    EXPECT_NE(type->FindProperty("REFLPROP_StartingShuffleAngle"), nullptr);
}

TEST_F(AstroTest, TheShuffleRunsTheDiscAndIsJudgedOnlyWhenAsked) {
    // The disc is put into a finish range on purpose: with false passed, even a disc that stands
    // right must not solve the puzzle.
    TurnDiscQuarter();
    minigame->REFLNODE_shuffleMiniGame(false);
    Seconds(3.2f);
    // The shuffle adds 547 degrees, more than a whole turn: 90 + 547 = 637, the same place as 277.
    ExpectAngle(disc->CurrentAngle(), 90.0f + 547.0f);
    EXPECT_EQ(Journal(), Lines{});
    EXPECT_FALSE(minigame->miniGameRunning());
}

TEST_F(AstroTest, AZeroDurationRunsAtOnceWithABugReportLine) {
    testing_support::LogCapture log;
    minigame->DurationMovement = 0.0f;
    minigame->REFLNODE_shuffleMiniGame(false);
    // No frame has passed yet, so the whole shuffle must have happened inside the call. The
    // running flag is cleared by the frame that follows.
    ExpectAngle(disc->CurrentAngle(), 547.0f);
    EXPECT_FALSE(std::isnan(disc->CurrentAngle()));
    Frames(1);
    EXPECT_FALSE(minigame->miniGameRunning());
    EXPECT_TRUE(log.Contains("duration is 0"));
}

TEST_F(AstroTest, TurnedOffOrDestroyedTheMinigameNoLongerListens) {
    minigame->REFLNODE_turnOffEvents();
    TurnDiscQuarter();
    EXPECT_NEAR(SlowZ(), 0.0f, 0.05f);
    PullCrank();
    EXPECT_FALSE(minigame->miniGameRunning());

    // The second minigame drives the same selector from the same disc at ratio 1. As the first one
    // is already detached, any movement of the selector below could only come from the destroyed
    // one.
    auto* other = engine::Built([this] {
        auto* mg = ObjectWith<CH5_AstroMiniGameBase>("astro 2");
        mg->angularAnimatorDisc = disc;
        mg->selectorsList = {{slow, 1, false}};
        return mg;
    });
    engine::DestroyImmediate(other->gameObject());
    disc->AddAngleToCurrentDeltaEvent(10.0f);  // no call into the destroyed minigame
    EXPECT_NEAR(SlowZ(), 0.0f, 0.05f);
}

// Three discs of the second phase, all over a whole turn, with runs of 1, 3 and 2 seconds.
class SecondPhaseTest : public puzzles_test::CrankRunFixture {
protected:
    SecondPhaseTest() {
        ProbeSignals({"astro_solved"});
        // The discs first and the minigame after them, so that it wakes and updates after them.
        std::vector<CH5_AstroMiniGameSecondPhaseBase::CH5_AstroSelector> selectors;
        game::CrankRunLock::Colliders colliders;
        // The slowest disc sits in the middle, so a minigame that waited only for the first or
        // last entry would finish too early.
        const float durations[3] = {1.0f, 3.0f, 2.0f};
        for (int i = 0; i < 3; ++i) {
            game::ActionObject* piece = nullptr;
            auto* d = engine::Built([&] { return Angular("disc" + std::to_string(i), {-3.0f + 2.0f * static_cast<float>(i), -3, 10}, 360.0f, &piece); });
            discs[i] = d;
            CH5_AstroMiniGameSecondPhaseBase::CH5_AstroSelector entry;
            entry.angularAnimatorDisc = d;
            entry.DurationMovement = durations[i];
            // The discs turn by 90, 180 and 270 degrees in a run, so each end angle tells which
            // entry was applied to which disc.
            entry.RotationDefaultAngle = 90.0f * static_cast<float>(i + 1);
            // The range covers phases 0 to 0.01, or 3.6 degrees. Untouched discs stand at 0 and so
            // count as solved at the pull.
            entry.snapPhase = Range(0.0f, 0.01f, 0.0f);
            selectors.push_back(entry);
            colliders.emplace_back(piece->ActionObjectCollider());
        }
        minigame = engine::Built([&] {
            auto* mg = ObjectWith<CH5_AstroMiniGameSecondPhaseBase>("astro second");
            mg->SetMgEndLogicHandlerID(handler->CompID());
            mg->SetMgEndSignalValue("astro_solved");
            mg->angularAnimatorCrank = crank;
            mg->selectorsList = selectors;
            mg->collidersList = colliders;
            return mg;
        });
        Frames(1);
    }
    game::ActionAnimatorTriggerMovableAngular* discs[3] = {};
    CH5_AstroMiniGameSecondPhaseBase* minigame = nullptr;
};

TEST_F(SecondPhaseTest, ThePullSolvesOnceAfterTheSlowestDiscOnlyOnceTheCrankIsOn) {
    PullCrank();
    EXPECT_FALSE(minigame->miniGameRunning()) << "the crank does nothing before it is switched on";

    CallByName(*minigame, "REFLNODE_turnOnEvents", {});
    // The crank needs these frames to snap home, because PullCrank expects the handle above the
    // pivot.
    Frames(10);
    PullCrank();
    EXPECT_TRUE(minigame->miniGameRunning());
    EXPECT_TRUE(minigame->gameIsFinished());
    // The loop steps until the two-second disc arrives, and 100 frames bound it should the disc
    // never get there. At that moment the one-second disc has stopped and the three-second disc is
    // still on its way.
    int frames = 0;
    while (std::fabs(engine::Mathf::DeltaAngle(discs[2]->CurrentAngle(), 270.0f)) > 0.01f && frames++ < 100) Frames(1);
    ExpectAngle(discs[0]->CurrentAngle(), 90.0f);
    EXPECT_GT(std::fabs(engine::Mathf::DeltaAngle(discs[1]->CurrentAngle(), 180.0f)), 10.0f);
    EXPECT_EQ(Journal(), Lines{}) << "the slowest disc is still turning";
    EXPECT_FALSE(stages->CanTransitionStage());
    Seconds(1.1f);
    ExpectAngle(discs[1]->CurrentAngle(), 180.0f);
    EXPECT_EQ(Journal(), (Lines{"start astro_solved", "finish astro_solved"}));
    EXPECT_TRUE(stages->CanTransitionStage());
    EXPECT_TRUE(minigame->miniGameRunning()) << "solved: the crank is ignored";
    EXPECT_FALSE(minigame->collidersList[0]->enabled());
}

TEST_F(SecondPhaseTest, ADiscOutOfItsRangeLeavesThePuzzleUnsolvedAndUnlocked) {
    // 45 degrees is phase 0.125, outside the snap range. The other two discs still stand right, so
    // one wrong disc is enough to leave the puzzle unsolved.
    discs[1]->AddAngleToCurrentDeltaEvent(45.0f);
    CallByName(*minigame, "REFLNODE_shuffleMiniGame", {});
    EXPECT_FALSE(minigame->gameIsFinished());
    Seconds(3.2f);
    EXPECT_EQ(Journal(), Lines{});
    EXPECT_FALSE(minigame->miniGameRunning());
    EXPECT_TRUE(minigame->collidersList[1]->enabled());
    // Without a setting of its own, an entry shuffles by 270 degrees, so this disc ends at 45 +
    // 270 = 315.
    ExpectAngle(discs[1]->CurrentAngle(), 45.0f + 270.0f);
    EXPECT_EQ(discs[1]->Snaps().size(), 1u);
}

TEST_F(SecondPhaseTest, TheInstantShuffleAndTheRestoreSetTheDiscsAtOnce) {
    struct Case {
        float angle, reduced;
    };
    // Angles up to 360 stay as they are, so 360 is not reduced to 0. Larger ones keep the
    // remainder after whole turns: 547 - 360 = 187 and 1000 - 720 = 280.
    for (const Case& c : {Case{547, 187}, Case{720, 0}, Case{360, 360}, Case{100, 100}, Case{1000, 280}})
        EXPECT_FLOAT_EQ(CH5_AstroMiniGameSecondPhaseBase::ReducedShuffleAngle(c.angle), c.reduced) << c.angle;

    minigame->selectorsList[0].startingAngleToShuffle = 547.0f;
    CallByName(*minigame, "REFLNODE_addInstantShuffle", {});
    // No frames run after the call, so the disc must already stand at its reduced angle. The
    // neighbour, left at its default, stands at 270.
    EXPECT_NEAR(discs[0]->CurrentAngle(), 187.0f, 0.01f);
    EXPECT_NEAR(discs[0]->CurrentPhase(), 187.0f / 360.0f, 1e-5f);
    EXPECT_NEAR(discs[1]->CurrentAngle(), 270.0f, 0.01f);

    // The discs go back to phase 0, so the restore is not measured on top of the shuffle.
    for (auto* d : discs) {
        d->SetInitPhase(0.0f);
        d->SpecialInit();
    }
    // Only this entry is changed: 90 / 360 gives 0.25, while the first disc keeps the default of
    // 270 and lands at 0.75. Neither the shuffle nor the restore may send the solved signal.
    minigame->selectorsList[2].startingAngleAnimator = 90.0f;
    CallByName(*minigame, "REFLNODE_loadMiniGameState", {});
    EXPECT_NEAR(discs[0]->CurrentPhase(), 0.75f, 1e-5f);
    EXPECT_NEAR(discs[2]->CurrentPhase(), 0.25f, 1e-5f);
    EXPECT_EQ(Journal(), Lines{});
}

}  // namespace
