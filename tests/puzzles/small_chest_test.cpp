// The small chest, played by finger: every lock must stand in one of the shared correct ranges; the
// test runs at each immediate trigger of a lock, during the drag as well.

#include <gtest/gtest.h>

#include "logic/verifiers/custom_signal_event_verifier.h"
#include "puzzles/ch4/ch4_small_chest_mini_game_action_animator.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH4_SmallChestMiniGameActionAnimator;
using logic_test::Lines;

// Two locks turning from 0 to 360 degrees without snaps, each with an immediate trigger at half a
// turn. Correct: a quarter or half a turn. The first lock starts at a quarter turn, the second at 0.
class SmallChestTest : public puzzles_test::TouchFixture {
protected:
    SmallChestTest() {
        auto v = AddVerifier<game::CustomSignalEventVerifier>();
        v->SetCustomSignal("chest_open");
        auto probe = Probe("chest_open");
        probe->onStart = [this](logic_test::ProbeLogicNode&, game::LogicHandler*) {
            if (locks[1].animator->InInputManagerInfluence()) ++whileHeld;
        };
        Connect(v, probe);
        auto tuning = TurnTuning();
        for (int i = 0; i < 2; ++i) {
            engine::BuildScope scope;
            locks[i] = MakeTurnable("lock" + std::to_string(i + 1), {-1.5f + 3.0f * static_cast<float>(i), 0, 10}, 0.0f, 360.0f, tuning);
            locks[i].animator->SetImmediateTriggers({Range(0.5f, 0.05f, 0.05f)});
            locks[i].animator->SetInitPhase(i == 0 ? 0.25f : 0.0f);
        }
        {
            engine::BuildScope scope;
            minigame = ObjectWith<CH4_SmallChestMiniGameActionAnimator>("chest");
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("chest_open");
            minigame->AllLocks = {locks[0].animator, locks[1].animator};
            minigame->CorrectLockSolution = {Range(0.25f, 0.02f, 0.02f), Range(0.5f, 0.05f, 0.05f)};
            for (auto& lock : locks) {
                lock.knob->RecieverAnimators() = {lock.animator, minigame};
                minigame->AllColliders.emplace_back(lock.knob->ActionObjectCollider());
            }
        }
        Frames(1);
        minigame->MinigameEnter();
    }
    int Signals() const {
        int n = 0;
        for (const std::string& line : Journal()) n += line == "start chest_open";
        return n;
    }

    Turnable locks[2];
    CH4_SmallChestMiniGameActionAnimator* minigame = nullptr;
    int whileHeld = 0;
};

TEST_F(SmallChestTest, TheSecondLockTurnedToHalfATurnOpensTheChestAtEachTriggerStep) {
    Turn(locks[1], 180.0f);
    EXPECT_NEAR(locks[1].animator->CurrentPhase(), 0.5f, 0.05f);
    EXPECT_GE(Signals(), 1);
    EXPECT_EQ(static_cast<int>(Journal().size()), 2 * Signals());  // nothing but the end signal, once per step
}

TEST_F(SmallChestTest, ALockSweptThroughItsRangeOpensTheChestDuringTheDrag) {
    Turn(locks[1], 270.0f);
    EXPECT_NEAR(locks[1].animator->CurrentPhase(), 0.75f, 0.05f);  // left where nothing is right
    EXPECT_GE(whileHeld, 1);
    EXPECT_EQ(whileHeld, Signals());
}

TEST_F(SmallChestTest, WrongTurnsAndAStateWithoutTestsOpenNothing) {
    Turn(locks[1], 135.0f);  // never reaches its trigger
    Turn(locks[0], 90.0f);   // the first lock through its trigger while the second stands wrong
    EXPECT_NEAR(locks[0].animator->CurrentPhase(), 0.5f, 0.05f);
    EXPECT_EQ(Journal(), Lines{});

    minigame->MinigameExit();
    EXPECT_FALSE(locks[0].knob->ActionObjectCollider()->enabled());
    EXPECT_FALSE(locks[1].knob->ActionObjectCollider()->enabled());
    locks[1].animator->SetCurrentAngle(175.0f);
    locks[1].animator->UpdateCurrentAngle(1.0f);  // a step through the trigger while not entered
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(SmallChestTest, AnEmptyListOfCorrectRangesIsNeverSolved) {
    minigame->CorrectLockSolution.clear();
    Turn(locks[1], 180.0f);
    EXPECT_EQ(Journal(), Lines{});
}

}  // namespace
