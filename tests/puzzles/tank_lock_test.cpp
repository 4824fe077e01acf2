// The tank lock, played by finger: moving locks slide along a shared line network; a disc turning
// takes along the lock in its carry place and, at rest, puts it on the line that now passes through it.

#include <gtest/gtest.h>

#include <map>

#include "engine/game_object.h"
#include "progress/stages/stage_manager.h"
#include "puzzles/ch4/ch4_tank_lock_mini_game_action_animator.h"
#include "support/log_capture.h"
#include "tests/puzzles/line_network_fixture.h"

namespace {

using game::CH4_TankLockMiniGameActionAnimator;
using logic_test::Lines;
using Variation = CH4_TankLockMiniGameActionAnimator::DiscVariation;

const Lines kOpen{"start tank_open", "finish tank_open"};

// The top disc turns about (0,0,10) from 0 to 90 degrees, snapping to either end, its knob 2.5 above
// the centre. At 0 the line H (x from -2 to 2) passes through it, at 90 the line VerMain (y from -2
// to 2); on both the disc's centre is phase 0.5. The middle and bottom discs stand aside with a line
// of their own. Lock A starts on H at 0.9, lock B on VerMain at 0.1. Solved: a lock at the top of
// VerMain (0.9); wrong: a lock at A's starting place.
class TankLockTest : public puzzles_test::LineNetworkFixture {
protected:
    TankLockTest() {
        {
            engine::BuildScope scope;
            ProbeSignals({"tank_open"});
            lineData->SetSnapSpeed({});  // this board's lines do not snap
            Line("H", {-2, 0, 10}, {2, 0, 10});
            Line("VerMain", {0, -2, 10}, {0, 2, 10});
            Line("MidLine", {5, -1, 10}, {5, 1, 10});
            Line("BotLine", {-5, -1, 10}, {-5, 1, 10});
            root = engine::GameObject::Create("locks");
            lockA = MakePiece("lockA", {1.6f, 0, 10}, 0.2f, root->transform());
            lockB = MakePiece("lockB", {0, -1.6f, 10}, 0.2f, root->transform());
            network = ObjectWith<game::ActionAnimatorMultiLinearMultiActionObject>("network");
            network->SetDesignLines({{"H", false, lines["H"], {}, {}},
                                     {"VerMain", false, lines["VerMain"], {}, {}},
                                     {"MidLine", false, lines["MidLine"], {}, {}},
                                     {"BotLine", false, lines["BotLine"], {}, {}}});
            network->SetStartingLineID("H");
            network->mulLinearObjects = {{lockA, Range(0.9f), "H", nullptr, "", 0.0f}, {lockB, Range(0.1f), "VerMain", nullptr, "", 0.0f}};
            network->observingActionObject = false;

            auto tuning = TurnTuning();
            auto snaps = [this] { return game::ActionAnimatorTriggerMovableSimpleBase::PhaseList{Range(0.0f, 0.5f), Range(1.0f, 0.0f, 0.5f)}; };
            top = MakeTurnable("top", {0, 0, 10}, 0.0f, 90.0f, tuning, 2.5f);
            mid = MakeTurnable("mid", {5, 0, 10}, 0.0f, 90.0f, tuning, 2.0f);
            bot = MakeTurnable("bot", {-5, 0, 10}, 0.0f, 90.0f, tuning, 2.0f);

            minigame = ObjectWith<CH4_TankLockMiniGameActionAnimator>("tankLock");
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("tank_open");
            minigame->DisctTopActionObject = top.knob;
            minigame->DisctTopAnimator = top.animator;
            minigame->DisctTopRoot = top.pivot->gameObject();
            minigame->TopDiscVariations = {Variation{{Range(0.0f, 0.01f)}, "H", Range(0.5f, 0.02f, 0.02f), {}, {}},
                                           Variation{{Range(1.0f, 0.0f, 0.01f)}, "VerMain", Range(0.5f, 0.02f, 0.02f), {}, {}}};
            minigame->TopDiscDefaultSnaps = snaps();
            minigame->DisctMidActionObject = mid.knob;
            minigame->DisctMidAnimator = mid.animator;
            minigame->DisctMidRoot = mid.pivot->gameObject();
            minigame->MidDiscVariations = {Variation{{Range(0.0f, 1.0f)}, "MidLine", Range(0.5f), {}, {}}};
            minigame->MidDiscDefaultSnaps = snaps();
            minigame->DisctBotActionObject = bot.knob;
            minigame->DisctBotAnimator = bot.animator;
            minigame->DisctBotRoot = bot.pivot->gameObject();
            minigame->BotDiscVariations = {Variation{{Range(0.0f, 1.0f)}, "BotLine", Range(0.5f), {}, {}}};
            minigame->BotDiscDefaultSnaps = snaps();
            minigame->MultiLinearMultiObject = network;
            minigame->MovingLocksList = {lockA, lockB};
            minigame->MinigameRoot = root;
            minigame->FinishConditons = {{"VerMain", Range(0.9f, 0.05f, 0.05f)}};
            minigame->FinishConditonsWrong = {{"H", Range(0.9f, 0.05f, 0.05f)}};
            for (Turnable* disc : {&top, &mid, &bot}) disc->knob->RecieverAnimators().emplace_back(minigame);
            lockA->RecieverAnimators().emplace_back(minigame);
            lockB->RecieverAnimators().emplace_back(minigame);
        }
        Frames(1);
        minigame->MinigameEnter();
    }

    const game::ActionAnimatorMultiLinearMultiActionObject::MutliLinearActionObject& Entry(int i) const {
        return network->mulLinearObjects[static_cast<std::size_t>(i)];
    }
    static engine::Vector3 At(const game::ActionObject* piece) { return piece->transform()->position(); }
    bool CanTransition() const { return game::StageManager::Instance()->CanTransitionStage(); }

    engine::GameObject* root = nullptr;
    game::ActionObject* lockA = nullptr;
    game::ActionObject* lockB = nullptr;
    game::ActionAnimatorMultiLinearMultiActionObject* network = nullptr;
    Turnable top, mid, bot;
    CH4_TankLockMiniGameActionAnimator* minigame = nullptr;
};

TEST_F(TankLockTest, ALockSlidIntoTheDiscIsTurnedOntoTheMainLineAndSlidToTheTop) {
    Drag(At(lockA), {0, 0, 10});
    EXPECT_EQ(Entry(0).LastLine(), "H");
    EXPECT_NEAR(Entry(0).LastPhase(), 0.5f, 0.01f);
    EXPECT_TRUE(CanTransition());
    EXPECT_EQ(Journal(), Lines{});

    Turn(top, 90.0f);
    EXPECT_NEAR(top.animator->CurrentAngle(), 90.0f, 0.01f);
    EXPECT_EQ(Entry(0).LastLine(), "VerMain");
    EXPECT_FLOAT_EQ(Entry(0).LastPhase(), 0.5f);
    EXPECT_EQ(lockA->transform()->parent(), root->transform());
    EXPECT_EQ(minigame->AOInTopDisc(), nullptr);
    EXPECT_EQ(Journal(), Lines{});

    Drag(At(lockA), {0, 1.6f, 10});
    EXPECT_EQ(Entry(0).LastLine(), "VerMain");
    EXPECT_NEAR(Entry(0).LastPhase(), 0.9f, 0.01f);
    EXPECT_NEAR(At(lockA).y, 1.6f, 0.02f);
    EXPECT_EQ(Journal(), kOpen);

    // No latch: every later rest while solved sends it again.
    ClearJournal();
    Turn(mid, 90.0f);
    EXPECT_EQ(Journal(), kOpen);
}

TEST_F(TankLockTest, WrongMovesDoNotOpenIt) {
    Drag(At(lockB), {0, 1.0f, 10});  // lock B up the main line, short of the top
    Turn(top, 90.0f);                 // the disc turns empty: nothing stood in its carry place
    EXPECT_EQ(Entry(0).LastLine(), "H");
    EXPECT_EQ(Entry(1).LastLine(), "VerMain");
    EXPECT_EQ(Journal(), Lines{});
    // A lock at the top but another on the wrong place.
    Drag(At(lockB), {0, 1.6f, 10});
    EXPECT_NEAR(Entry(1).LastPhase(), 0.9f, 0.01f);
    EXPECT_EQ(Journal(), Lines{});
    minigame->FinishConditonsWrong.clear();
    Drag(At(lockB), At(lockB), 2, 2);
    EXPECT_EQ(Journal(), kOpen);
}

TEST_F(TankLockTest, WithNoFinishPlacesTheFirstRestWithNoLockOnAWrongPlaceSolves) {
    minigame->FinishConditons.clear();
    Drag(At(lockA), {1.0f, 0, 10});
    EXPECT_EQ(Journal(), kOpen);
}

TEST_F(TankLockTest, OnlyTheFirstLockInTheCarryPlaceTurnsWithTheDisc) {
    network->mulLinearObjects[1].SetLastLine("H");
    network->mulLinearObjects[1].SetLastPhase(0.5f);
    Drag(At(lockA), {0, 0, 10});
    Turn(top, 90.0f);
    EXPECT_EQ(Entry(0).LastLine(), "VerMain");
    EXPECT_EQ(Entry(1).LastLine(), "H");
    EXPECT_FLOAT_EQ(Entry(1).LastPhase(), 0.5f);
}

TEST_F(TankLockTest, ALockInABlockagePlaceKeepsTheDiscStill) {
    minigame->TopDiscVariations[0].BlockageList = {Range(0.9f, 0.05f, 0.05f)};
    Turn(top, 90.0f);
    EXPECT_FLOAT_EQ(top.animator->CurrentAngle(), 0.0f);
    EXPECT_EQ(minigame->LastAnimator(), nullptr);
    EXPECT_TRUE(CanTransition());
}

TEST_F(TankLockTest, ALockPressedOnTheMainLineKeepsOnlyTheMiddleDiscStill) {
    lines["VerMain"]->SetInCollisionFromStartToEnd(true);
    Turn(mid, 90.0f);
    EXPECT_FLOAT_EQ(mid.animator->CurrentAngle(), 0.0f);
    Turn(bot, 90.0f);
    EXPECT_NEAR(bot.animator->CurrentAngle(), 90.0f, 0.01f);
    Turn(top, 90.0f);
    EXPECT_NEAR(top.animator->CurrentAngle(), 90.0f, 0.01f);
}

TEST_F(TankLockTest, ASnapOverrideHoldsOnlyForTheTurnThatCarriesALock) {
    // While lock B stands low on the main line, a disc carrying a lock may rest only at 0.
    minigame->TopDiscVariations[0].SnapOverrides = {{"VerMain", Range(0.1f, 0.05f, 0.05f), {Range(0.0f, 1.0f)}}};
    Turn(top, 80.0f);  // empty: the default snaps take it to 90
    EXPECT_NEAR(top.animator->CurrentAngle(), 90.0f, 0.01f);
    Turn(top, -90.0f);
    Drag(At(lockA), {0, 0, 10});
    Turn(top, 80.0f);  // carrying lock A: back to 0
    EXPECT_NEAR(top.animator->CurrentAngle(), 0.0f, 0.01f);
    EXPECT_EQ(Entry(0).LastLine(), "H");
    EXPECT_EQ(top.animator->Snaps(), minigame->TopDiscDefaultSnaps);
    EXPECT_EQ(mid.animator->Snaps(), minigame->MidDiscDefaultSnaps);
}

TEST_F(TankLockTest, StageChangesWaitForTheSnapToEndAndGrabsWhileSomethingMovesAreAbsorbed) {
    Drag(At(lockA), {0, 0, 10});
    DragAlong({KnobOf(top), {-2.5f * 0.5f, 2.5f * 0.866f, 10}}, 8, 0);  // released at 30 degrees: snaps back for a while
    EXPECT_GT(top.animator->CurrentAngle(), 0.001f);
    EXPECT_FALSE(CanTransition());
    EXPECT_EQ(minigame->AOInTopDisc(), lockA);
    Drag(At(lockB), {0, 1.0f, 10}, 4, 2);  // absorbed: lock B stays
    EXPECT_FLOAT_EQ(Entry(1).LastPhase(), 0.1f);
    EXPECT_EQ(Journal(), Lines{});
    Frames(40);
    EXPECT_TRUE(CanTransition());
    EXPECT_EQ(minigame->AOInTopDisc(), nullptr);
    EXPECT_EQ(Entry(0).LastLine(), "H");
    EXPECT_NEAR(Entry(1).LastPhase(), 0.1f, 1e-6f);
}

TEST_F(TankLockTest, AMovementConditionAndAnUnlistedLockDecideWhatMayBeDragged) {
    minigame->MultilinearMovementConditions = {{"VerMain", top.animator, {Range(1.0f, 0.0f, 0.01f)}}};
    Drag(At(lockB), {0, 1.0f, 10});  // the top disc is not at 90
    EXPECT_FLOAT_EQ(Entry(1).LastPhase(), 0.1f);
    Turn(top, 90.0f);
    Drag(At(lockB), {0, -1.0f, 10});
    EXPECT_NEAR(Entry(1).LastPhase(), 0.25f, 0.01f);

    network->mulLinearObjects[1].SetLastLine("");  // a lock with no stored line is not moved
    Drag(At(lockB), {0, -1.6f, 10});
    EXPECT_NEAR(At(lockB).y, -1.0f, 0.02f);
}

TEST_F(TankLockTest, ADiscRestingWithoutAVariationKeepsItsLockAndWritesOneReportLine) {
    minigame->TopDiscVariations.pop_back();  // nothing defined at 90
    Drag(At(lockA), {0, 0, 10});
    testing_support::LogCapture log;
    Turn(top, 90.0f);
    EXPECT_NEAR(top.animator->CurrentAngle(), 90.0f, 0.01f);
    EXPECT_EQ(minigame->AOInTopDisc(), lockA);
    EXPECT_EQ(lockA->transform()->parent(), top.pivot);
    EXPECT_EQ(Entry(0).LastLine(), "H");
    int lines = 0;
    for (const auto& m : log.messages) lines += m.text.find("no variation") != std::string::npos;
    EXPECT_EQ(lines, 1);
    const int atRest = lines;
    Turn(top, 0.0f, 2, 2);  // a touch: refused at the grab, and the lock kept at the rest, a line each
    lines = 0;
    for (const auto& m : log.messages) lines += m.text.find("no variation") != std::string::npos;
    EXPECT_EQ(lines, atRest + 2);
    EXPECT_NEAR(top.animator->CurrentAngle(), 90.0f, 0.01f);
}

TEST_F(TankLockTest, LeavingSwitchesEveryPieceOffAndEnteringOn) {
    auto* extra = MakeBox("extra", {0, -3, 10}, {0.2f, 0.2f, 0.2f});
    minigame->AdditionColliders = {extra, nullptr};
    minigame->MinigameExit();
    for (const game::ActionObject* piece : {top.knob, mid.knob, bot.knob, lockA, lockB}) EXPECT_FALSE(piece->ActionObjectCollider()->enabled());
    EXPECT_FALSE(extra->enabled());
    minigame->MinigameEnter();
    for (const game::ActionObject* piece : {top.knob, mid.knob, bot.knob, lockA, lockB}) EXPECT_TRUE(piece->ActionObjectCollider()->enabled());
    EXPECT_TRUE(extra->enabled());
}

}  // namespace
