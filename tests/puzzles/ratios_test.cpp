// The ratios, played by finger: three number selectors add their positions' values to three columns
// shown by dial counters, and three lower selectors must stand in their correct ranges.

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "puzzles/ch6/ch6_ratios_mg_action_animator.h"
#include "support/log_capture.h"
#include "tests/puzzles/dial_fixture.h"

namespace {

using game::CH6_RatiosMGActionAnimator;
using logic_test::Lines;

class Ratios : public CH6_RatiosMGActionAnimator {
public:
    // Opens the end check to the tests. The check also adds up the columns and sets the counters
    // turning, so a call changes what the counters show.
    bool Finished() { return IsMGFinished(); }
};

class Observer : public game::BaseObserver {};

// Number selectors turn from 0 to 120 degrees with positions at 0, 60 and 120; lower selectors from 0 to
// 90 with rests at both ends. Targets 4, 2, 8 are met by A at 60, B at 120 and C at 0, with lower A
// and C turned to 90 and lower B left at 0. C at 120 matches no position.
class RatiosTest : public puzzles_test::DialFixture {
protected:
    RatiosTest() {
        {
            // The inner block ends the scope before the first frame runs, so all the wiring below
            // is complete by then.
            engine::BuildScope scope;
            ProbeSignals({"ratios_solved"});

            minigame = ObjectWith<Ratios>("ratios");
            const float xs[3] = {-3.0f, 0.0f, 3.0f};
            for (int i = 0; i < 3; ++i) {
                numbers[i] = MakeDial("number" + std::to_string(i), {xs[i], 1.5f, 10}, 0.0f, 120.0f, Steps(3));
                lowers[i] = MakeDial("lower" + std::to_string(i), {xs[i], -1.5f, 10}, 0.0f, 90.0f, Steps(2));
                numbers[i].knob->RecieverAnimators().emplace_back(minigame);
                lowers[i].knob->RecieverAnimators().emplace_back(minigame);
                counters[i] = engine::GameObject::Create("counter" + std::to_string(i))->transform();
            }
            // Each position reaches 0.1 of the travel to either side of its phase. With positions
            // at 0, 0.5 and 1 this leaves gaps: phase 0.25 lies in none of them.
            auto position = [](float phase, int v1, int v2, int v3) {
                return CH6_RatiosMGActionAnimator::NumberSelectorPosition{{Range(phase, 0.1f, 0.1f)}, v1, v2, v3};
            };
            CH6_RatiosMGActionAnimator::NumberSelector* selectors[3] = {&minigame->NumberSelectorA, &minigame->NumberSelectorB,
                                                                        &minigame->NumberSelectorC};
            for (int i = 0; i < 3; ++i) {
                selectors[i]->NumberSelectorAO = numbers[i].knob;
                selectors[i]->AngularAnimator = numbers[i].animator;
            }
            // When solved, A at 0.5 gives 2, 1, 3, B at 1.0 gives 2, 0, 5 and C at 0.0 gives 0, 1,
            // 0, which add up to the targets 4, 2 and 8. Changing a value here shifts the expected
            // counters in several tests.
            minigame->NumberSelectorA.SelectorPositions = {position(0.0f, 1, 0, 2), position(0.5f, 2, 1, 3), position(1.0f, 4, 1, 6)};
            minigame->NumberSelectorB.SelectorPositions = {position(0.0f, 0, 0, 0), position(0.5f, 1, 1, 1), position(1.0f, 2, 0, 5)};
            minigame->NumberSelectorC.SelectorPositions = {position(0.0f, 0, 1, 0), position(0.5f, 1, 0, 1)};
            minigame->LowerSelectorA = lowers[0].knob;
            minigame->LowerSelectorB = lowers[1].knob;
            minigame->LowerSelectorC = lowers[2].knob;
            minigame->LowerSelectorAAnimator = lowers[0].animator;
            minigame->LowerSelectorBAnimator = lowers[1].animator;
            minigame->LowerSelectorCAnimator = lowers[2].animator;
            // The room of each range lies inside the travel: for A and C below the end at 1, for B
            // above the end at 0.
            minigame->SelectorACorrect = {Range(1.0f, 0.0f, 0.1f)};
            minigame->SelectorBCorrect = {Range(0.0f, 0.1f, 0.0f)};
            minigame->SelectorCCorrect = {Range(1.0f, 0.0f, 0.1f)};
            minigame->Counter1Object = counters[0];
            minigame->Counter2Object = counters[1];
            minigame->Counter3Object = counters[2];
            for (engine::Vector3* atTen : {&minigame->Counter1RotationAtTen, &minigame->Counter2RotationAtTen, &minigame->Counter3RotationAtTen})
                *atTen = {0, 0, 180};
            minigame->CounterTurningDuration = 0.5f;
            observer = engine::GameObject::Create("observer")->AddComponent<Observer>();
            minigame->AllObservers = {observer};
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("ratios_solved");
        }
        Frames(1);
        minigame->MinigameEnter();
    }

    // The counter shows the number when turned by 18 degrees per unit about z.
    void ExpectCounters(int c1, int c2, int c3) {
        const int shown[3] = {c1, c2, c3};
        // One unit is 18 degrees, so 4 stands at 72 and 10 at 180, and the tolerance of 0.05
        // cannot mistake a number for its neighbour.
        for (int i = 0; i < 3; ++i)
            EXPECT_LT(engine::Quaternion::Angle(counters[i]->localRotation(), engine::Quaternion::Euler(0, 0, 18.0f * shown[i])), 0.05f)
                << "counter " << i + 1;
    }
    std::vector<bool> CollidersOn() const {
        std::vector<bool> on;
        for (const Dial* d : {&numbers[0], &numbers[1], &numbers[2], &lowers[0], &lowers[1], &lowers[2]})
            on.push_back(d->knob->ActionObjectCollider()->enabled());
        return on;
    }

    Dial numbers[3], lowers[3];
    engine::Transform* counters[3] = {};
    Observer* observer = nullptr;
    Ratios* minigame = nullptr;
};

TEST_F(RatiosTest, TheRightPositionsSolveItAndTheCountersFollowEverySnap) {
    EXPECT_TRUE(observer->ObserverActive());
    TurnTo(numbers[0], 60.0f);
    EXPECT_NEAR(numbers[0].animator->CurrentAngle(), 60.0f, 0.01f);
    ExpectCounters(2, 2, 3);  // A's second position, B's and C's first
    // B's third position adds 2, 0, 5 to the 2, 2, 3 shown, as its first added nothing.
    TurnTo(numbers[1], 120.0f);
    ExpectCounters(4, 2, 8);
    // Lower C still stands at 0, outside its range, so it is not enough that the columns and the
    // other two lower selectors are right.
    TurnTo(lowers[0], 90.0f);
    EXPECT_EQ(Journal(), Lines{});
    TurnTo(lowers[2], 90.0f);
    EXPECT_EQ(Journal(), (Lines{"start ratios_solved", "finish ratios_solved"}));
    EXPECT_TRUE(stages->CanTransitionStage());
    EXPECT_EQ(CollidersOn(), std::vector<bool>(6, true));

    // No latch: the next snap end that finds it solved sends it again; a wrong one does not.
    ClearJournal();
    // Lower B is already at 0: the turn changes no value, yet its snap end runs the check again.
    TurnTo(lowers[1], 0.0f);
    EXPECT_EQ(Journal(), (Lines{"start ratios_solved", "finish ratios_solved"}));
    ClearJournal();
    // C's second position puts 1, 0, 1 in place of 0, 1, 0, which moves the sums from 4, 2, 8 to
    // 5, 1, 9.
    TurnTo(numbers[2], 60.0f);
    EXPECT_EQ(Journal(), Lines{});
    ExpectCounters(5, 1, 9);
}

TEST_F(RatiosTest, ATurnForbidsStageChangesAndItsSnapHidesEverySelectorUntilItEnds) {
    // The finger is still down after this, so what follows is the state during the turn and before
    // any snap.
    Hold(numbers[0], 40.0f, 6);
    EXPECT_FALSE(stages->CanTransitionStage());
    EXPECT_EQ(CollidersOn(), std::vector<bool>(6, true));
    pointer.ReleaseButton(0);
    Frames(1);
    EXPECT_TRUE(numbers[0].animator->Snapping());
    // While one selector snaps, none of the six can be grabbed, so no second turn by finger can
    // start before the snap has ended.
    EXPECT_EQ(CollidersOn(), std::vector<bool>(6, false));
    EXPECT_FALSE(stages->CanTransitionStage());
    Frames(30);
    EXPECT_NEAR(numbers[0].animator->CurrentAngle(), 60.0f, 0.01f);
    EXPECT_EQ(CollidersOn(), std::vector<bool>(6, true));
    EXPECT_TRUE(stages->CanTransitionStage());

    minigame->MinigameExit();
    EXPECT_EQ(CollidersOn(), std::vector<bool>(6, false));
    EXPECT_FALSE(observer->ObserverActive());
}

TEST_F(RatiosTest, ASelectorThatStopsWithoutSnappingGivesStageChangesBack) {
    // With no snaps there is no snap end to allow stage changes again, so the stop itself has to
    // do it.
    lowers[1].animator->Snaps().clear();
    TurnTo(lowers[1], 45.0f);
    EXPECT_NEAR(lowers[1].animator->CurrentAngle(), 45.0f, 2.0f);  // where the finger left it
    EXPECT_TRUE(stages->CanTransitionStage());
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(RatiosTest, SumsCountTheFirstMatchingPositionAndShowAtMostTen) {
    struct Case {
        float a, b, c;        // number selector phases
        float la, lb, lc;     // lower selector phases
        int sum1, sum2, sum3;
        bool solved;
    };
    const Case cases[] = {
        {0.5f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 4, 2, 8, true},
        {0.5f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 4, 2, 8, false},   // lower B off its range
        {0.5f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 4, 2, 8, false},   // lower A off its range
        {0.5f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f, 4, 1, 8, false},   // C matches no position
        {0.25f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 2, 1, 5, false},  // A between positions adds nothing
        {1.0f, 1.0f, 0.5f, 1.0f, 0.0f, 1.0f, 7, 1, 12, false},  // 12 shows as 10
    };
    for (const Case& c : cases) {
        const float phases[6] = {c.a, c.b, c.c, c.la, c.lb, c.lc};
        Dial* dials[6] = {&numbers[0], &numbers[1], &numbers[2], &lowers[0], &lowers[1], &lowers[2]};
        // Setting the phases directly places all six dials without a drag, so a case can hold a
        // position between two others, such as 0.25 for A.
        for (int i = 0; i < 6; ++i) dials[i]->animator->SetCurrentAngleByPhase(phases[i]);
        // The verdict comes from the sums at once; the counters get their time to turn afterwards.
        EXPECT_EQ(minigame->Finished(), c.solved) << c.a << " " << c.b << " " << c.c;
        Frames(11);
        // In the last case 6 + 5 + 1 makes 12, but the counter stops at 180 degrees, the place of
        // 10.
        ExpectCounters(std::min(c.sum1, 10), std::min(c.sum2, 10), std::min(c.sum3, 10));
    }
}

TEST_F(RatiosTest, WithoutATurningTimeTheCountersJumpAtOnceAndSaySo) {
    minigame->CounterTurningDuration = 0.0f;
    numbers[1].animator->SetCurrentAngleByPhase(0.5f);
    // The capture starts after the setup, so the one warning counted comes from the check itself,
    // although three counters jump.
    testing_support::LogCapture log;
    minigame->Finished();
    ExpectCounters(2, 2, 3);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST_F(RatiosTest, ADestroyedMinigameNoLongerHearsTheSelectors) {
    game::ActionAnimatorTriggerMovableAngular* selector = lowers[2].animator;
    // Counts are compared as differences because the selector's events may have other subscribers.
    // One selector stands for all six.
    const std::size_t started = selector->ObjectStartedMovingEvent.subscriberCount();
    const std::size_t stopped = selector->ObjectTroppedMovingEvent.subscriberCount();
    const std::size_t snapStart = selector->AnimatorSnapStart.subscriberCount();
    const std::size_t snapEnd = selector->AnimatorSnapEnd.subscriberCount();
    engine::DestroyImmediate(minigame->gameObject());
    EXPECT_EQ(selector->ObjectStartedMovingEvent.subscriberCount(), started - 1);  // at once, not when freed
    EXPECT_EQ(selector->ObjectTroppedMovingEvent.subscriberCount(), stopped - 1);
    EXPECT_EQ(selector->AnimatorSnapStart.subscriberCount(), snapStart - 1);
    EXPECT_EQ(selector->AnimatorSnapEnd.subscriberCount(), snapEnd - 1);
    // A subscription left behind on this selector would forbid stage changes when the turn starts.
    TurnTo(numbers[0], 60.0f);
    EXPECT_TRUE(stages->CanTransitionStage());
    EXPECT_EQ(Journal(), Lines{});
}

}  // namespace
