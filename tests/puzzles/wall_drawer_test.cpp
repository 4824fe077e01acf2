// The wall drawer, played by finger: each lever pulled up sends its marker to the place of its dial's
// position and moves the two block groups; pushed back, it sends the marker home and undoes its moves.

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "puzzles/ch4/ch4_wall_drawer_mini_game_animator.h"
#include "support/log_capture.h"
#include "tests/puzzles/dial_fixture.h"

namespace {

using game::CH4_WallDrawerMiniGameAnimator;
using Moves = CH4_WallDrawerMiniGameAnimator::Moves;
using logic_test::Lines;

// A block group goes to the state named after the last trigger it got.
std::shared_ptr<engine::AnimatorController> BlocksController() {
    auto c = engine::MakeAsset<engine::AnimatorController>("blocks");
    engine::AnimatorControllerLayer layer;
    layer.states = {{"Rest", 1.0f}};
    for (const char* move : {"UP", "DOWN", "LEFT", "RIGHT"}) {
        c->parameters.push_back({move, engine::AnimatorControllerParameterType::Trigger});
        layer.states.push_back({move, 1.0f});
        // The target is the index of the state pushed just above, so the push has to come first:
        // "Rest" is 0, "UP" becomes 1, "DOWN" 2. The source of -1 stands for any state, which lets
        // a group go from one move straight to the next.
        engine::AnimatorStateTransition to{-1, static_cast<int>(layer.states.size()) - 1, {}, false, 1.0f, 0.0f};
        to.conditions.emplace_back(move, engine::AnimatorConditionMode::If);
        layer.transitions.push_back(to);
    }
    c->layers.push_back(layer);
    return c;
}

// Levers turn from 0 (down) to 90 degrees (up); dials from 0 to 120 with positions at 0, 60 and 120.
// Lever A with its dial at 0 gives LEFT, DOWN; lever B with its dial at 60 gives LEFT, RIGHT: together
// they open the drawer.
class WallDrawerTest : public puzzles_test::DialFixture {
protected:
    // The order of construction is part of the setup: levers, dials and block groups exist before
    // the minigame that refers to them. Index 0 is side A and index 1 side B throughout.
    WallDrawerTest() {
        ProbeSignals({"drawer_open"});
        CH4_WallDrawerMiniGameAnimator::LeverInfo leverA, leverB;
        Lever(leverA, levers[0], dials[0], -2.0f, "A");
        Lever(leverB, levers[1], dials[1], 2.0f, "B");
        auto target = [](const char* name, engine::Vector3 at) {
            auto* t = engine::GameObject::Create(name)->transform();
            t->SetPosition(at);
            return t;
        };
        auto moves = [](Moves a, Moves b) { return CH4_WallDrawerMiniGameAnimator::SelectorPhaseMoves{a, b}; };
        for (int i = 0; i < 2; ++i) {
            blocks[i] = engine::GameObject::Create(i == 0 ? "blocksA" : "blocksB")->AddComponent<engine::Animator>();
            blocks[i]->SetRuntimeAnimatorController(BlocksController());
        }
        // Made after the levers and dials, so that it wakes and updates after them.
        minigame = engine::Built([&] {
            auto* mg = ObjectWith<CH4_WallDrawerMiniGameAnimator>("drawer");
            mg->leverA = leverA;
            mg->leverB = leverB;
            // Each row is one dial position: its phase range, the marker's place for lever A and
            // for lever B, then the moves for A and for B. The ranges cover 0 to 0.1, 0.4 to 0.6
            // and 0.9 to 1, so a dial at 30 of 120 degrees, phase 0.25, matches no row.
            mg->selectorPhases = {
                {Range(0.0f, 0.1f, 0.0f), target("A0", {-3, 3, 10}), target("B0", {1, 3, 10}), moves(Moves::LEFT, Moves::DOWN), moves(Moves::UP, Moves::UP)},
                {Range(0.5f, 0.1f, 0.1f), target("A1", {-2, 3, 10}), target("B1", {2, 3, 10}), moves(Moves::RIGHT, Moves::UP), moves(Moves::LEFT, Moves::RIGHT)},
                {Range(1.0f, 0.0f, 0.1f), target("A2", {-1, 3, 10}), target("B2", {3, 3, 10}), moves(Moves::UP, Moves::LEFT), moves(Moves::DOWN, Moves::LEFT)}};
            mg->animatorBlocksA = blocks[0];
            mg->animatorBlocksB = blocks[1];
            // Half a second is ten frames, which is why many tests run Frames(10) after a pull
            // before they look at the marker.
            mg->DefaultMovementDurationSelector = 0.5f;
            mg->DefaultMovementDurationSelectorFinish = 1.0f;
            mg->SetMgEndLogicHandlerID(handler->CompID());
            mg->SetMgEndSignalValue("drawer_open");
            return mg;
        });
        Frames(1);
        // The setters are called by name, as a graph would call them, so a renamed method or
        // parameter fails here. Both handles count as in place from now on; a test that needs
        // otherwise sets the flag back.
        for (const char* method : {"REFLNODE_setControllerAInPlace", "REFLNODE_setControllerBInPlace"}) CallByName(*minigame, method, {"flag"}, true);
        for (const char* method : {"REFLNODE_enableColliderLeverA", "REFLNODE_enableColliderLeverB"})
            CallByName(*minigame, method, {"enabled"}, true);
    }

    // Fills all three of its reference arguments. The info is copied into the minigame afterwards,
    // so this must run before the minigame is built.
    void Lever(CH4_WallDrawerMiniGameAnimator::LeverInfo& info, Dial& lever, Dial& dial, float x, const std::string& name) {
        lever = MakeDial("lever" + name, {x, 0, 10}, 0.0f, 90.0f, Steps(2));
        // The triggers lie inside the wider default and up states set below. On a 90 degree lever
        // the upper one begins at 85.5 degrees, phase 0.95, where the up state, from 0.9, already
        // holds.
        lever.animator->SetImmediateTriggers({Range(0.0f, 0.05f, 0.0f), Range(1.0f, 0.0f, 0.05f)});
        dial = MakeDial("dial" + name, {x, -2, 10}, 0.0f, 120.0f, Steps(3));
        // Home and marker start at the same point, so a marker that has not moved already reads as
        // being home.
        auto* home = engine::GameObject::Create("home" + name)->transform();
        home->SetPosition({x, 2, 10});
        auto* marker = engine::GameObject::Create("marker" + name)->transform();
        marker->SetPosition({x, 2, 10});
        info.angularLever = lever.animator;
        info.angularSelector = dial.animator;
        info.actionObject = lever.knob->ActionObjectCollider();
        info.selector = dial.knob->ActionObjectCollider();
        info.defaultState = Range(0.0f, 0.1f, 0.0f);
        info.upState = Range(1.0f, 0.0f, 0.1f);
        info.mainSelector = marker;
        info.defaultStateSelector = home;
    }
    engine::Vector3 Marker(int lever) const {
        return (lever == 0 ? minigame->leverA : minigame->leverB).mainSelector->position();
    }
    // Gives the name of the state the group is in, or "?" when it is in none of the five, so a
    // failed comparison shows something readable.
    std::string BlocksState(int i) const {
        for (const char* s : {"Rest", "UP", "DOWN", "LEFT", "RIGHT"})
            if (blocks[i]->GetCurrentAnimatorStateInfo(0).IsName(s)) return s;
        return "?";
    }
    static void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
    }

    Dial levers[2], dials[2];
    engine::Animator* blocks[2] = {};
    CH4_WallDrawerMiniGameAnimator* minigame = nullptr;
};

TEST_F(WallDrawerTest, BothLeversPulledWithTheRightDialsOpenTheDrawerForGood) {
    // The way home is stretched to four seconds so that the marker can still be caught between its
    // place and home after the second pull.
    minigame->DefaultMovementDurationSelectorFinish = 4.0f;
    // The dial has to be set before its lever is pulled, because its collider is off while the
    // lever is up. Dial A is already at 0, the position it needs.
    TurnTo(dials[1], 60.0f);
    TurnTo(levers[0], 90.0f);
    EXPECT_FALSE(minigame->leverA.isInDefaultState);
    EXPECT_NEAR(levers[0].animator->CurrentAngle(), 90.0f, 0.01f);  // the pull ended and the lever snapped up
    Frames(10);
    ExpectNear(Marker(0), {-3, 3, 10});
    EXPECT_EQ(BlocksState(0), "LEFT");
    EXPECT_EQ(BlocksState(1), "DOWN");
    EXPECT_FALSE(minigame->leverInAction());
    EXPECT_TRUE(stages->CanTransitionStage());
    // One correct lever is not enough; the signal has to wait for the second.
    EXPECT_EQ(Journal(), Lines{});

    TurnTo(levers[1], 90.0f);
    EXPECT_EQ(BlocksState(0), "LEFT");
    EXPECT_EQ(BlocksState(1), "RIGHT");
    EXPECT_EQ(Journal(), (Lines{"start drawer_open", "finish drawer_open"}));
    EXPECT_TRUE(minigame->leverInAction());
    // One sound for each pull; the markers' way home has added none.
    EXPECT_EQ(audio->played, (std::vector<std::string>{"Moving selector (S)", "Moving selector (S)"}));

    // Markers home, levers and dials to their ends; no lever reacts any more.
    EXPECT_GT(Marker(1).y, 2.05f);  // on its way back from B's place
    EXPECT_LT(Marker(1).y, 3.0f);
    // Four seconds, the full length of the way home, whatever part of it has already passed.
    Frames(80);
    ExpectNear(Marker(0), {-2, 2, 10});
    ExpectNear(Marker(1), {2, 2, 10});
    EXPECT_NEAR(levers[0].animator->CurrentAngle(), 0.0f, 0.01f);
    EXPECT_NEAR(levers[1].animator->CurrentAngle(), 0.0f, 0.01f);
    EXPECT_NEAR(dials[1].animator->CurrentAngle(), 0.0f, 0.01f);
    EXPECT_TRUE(levers[0].animator->ImmediateTriggers().empty());
    EXPECT_FALSE(levers[0].knob->ActionObjectCollider()->enabled());
    // Levers and dials have turned back to their ends meanwhile, and that must not send the signal
    // a second time.
    EXPECT_EQ(Journal(), (Lines{"start drawer_open", "finish drawer_open"}));
}

TEST_F(WallDrawerTest, PushingALeverBackUndoesItsMovesWhateverTheDialShowsNow) {
    TurnTo(dials[0], 120.0f);
    TurnTo(levers[0], 90.0f);  // UP, LEFT
    Frames(10);
    EXPECT_EQ(BlocksState(0), "UP");
    EXPECT_FALSE(dials[0].knob->ActionObjectCollider()->enabled());  // the dial stays shut while its lever is up
    // Set from code because a finger can't turn the shut dial. Position 0 stands for LEFT, DOWN,
    // so an undo that read the dial now would give RIGHT, UP. The expected DOWN, RIGHT are the
    // opposites of UP, LEFT, the moves made at the pull.
    dials[0].animator->SetCurrentAngleByPhase(0.0f);
    TurnTo(levers[0], 0.0f);
    Frames(10);
    EXPECT_TRUE(minigame->leverA.isInDefaultState);
    EXPECT_EQ(BlocksState(0), "DOWN");
    EXPECT_EQ(BlocksState(1), "RIGHT");
    ExpectNear(Marker(0), {-2, 2, 10});
    EXPECT_TRUE(dials[0].knob->ActionObjectCollider()->enabled());

    // Lever A is down again by now, and B's moves at this position are UP, UP.
    TurnTo(levers[1], 90.0f);  // B with its dial at 0 alone opens nothing
    Frames(10);
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(WallDrawerTest, LeverEventsDuringAMarkerMovementAreIgnoredAndOnlyPlacedHandlesAreSwitched) {
    CallByName(*minigame, "REFLNODE_setControllerBInPlace", {"flag"}, false);
    // Four seconds outlast the whole turning gesture, so the marker is still under way when the
    // next lines look at it.
    minigame->DefaultMovementDurationSelector = 4.0f;
    TurnTo(levers[0], 90.0f);
    ASSERT_TRUE(minigame->leverInAction());  // marker A still on its way
    EXPECT_FALSE(levers[0].knob->ActionObjectCollider()->enabled());
    EXPECT_FALSE(dials[0].knob->ActionObjectCollider()->enabled());
    EXPECT_TRUE(levers[1].knob->ActionObjectCollider()->enabled());  // B's handle is not in place: left as set
    EXPECT_FALSE(stages->CanTransitionStage());

    // Hold keeps the finger down, so the test can see whether the drag is still running. A handled
    // pull would have ended it.
    Hold(levers[1], 90.0f, 6);
    EXPECT_TRUE(levers[1].animator->InInputManagerInfluence());  // not cut: its event was not handled
    pointer.ReleaseButton(0);
    // Together with the frames spent on the two gestures this covers the rest of the four seconds.
    Frames(60);
    EXPECT_FALSE(minigame->leverInAction());
    // B's lever was pulled up, yet its event came during A's movement and was dropped, not kept
    // for later: the state, the marker and the current lever are all as they were.
    EXPECT_TRUE(minigame->leverB.isInDefaultState);
    ExpectNear(Marker(1), {2, 2, 10});
    EXPECT_EQ(minigame->currentLever(), &minigame->leverA);
    EXPECT_TRUE(levers[0].knob->ActionObjectCollider()->enabled());
}

TEST_F(WallDrawerTest, APullWithTheDialBetweenPositionsMovesNothingAndLocksNothing) {
    // With its snaps in place the dial would move on to a listed position after the release and
    // could not rest at 30 degrees.
    dials[0].animator->Snaps().clear();
    TurnTo(dials[0], 30.0f);
    // Starts after the dial has been turned, so the single warning counted below comes from the
    // pull.
    testing_support::LogCapture log;
    TurnTo(levers[0], 90.0f);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("no listed position"));
    EXPECT_FALSE(minigame->leverInAction());
    EXPECT_TRUE(stages->CanTransitionStage());
    EXPECT_TRUE(levers[0].knob->ActionObjectCollider()->enabled());
    EXPECT_TRUE(dials[0].knob->ActionObjectCollider()->enabled());
    // The lever is physically up but still counts as being in its default state. That is why
    // pushing it down again finds no moves to undo.
    EXPECT_TRUE(minigame->leverA.isInDefaultState);
    ExpectNear(Marker(0), {-2, 2, 10});
    EXPECT_EQ(BlocksState(0), "Rest");
    EXPECT_TRUE(audio->played.empty());

    // Back down nothing is undone; with the dial on a position the pull works.
    TurnTo(levers[0], 0.0f);
    EXPECT_EQ(BlocksState(0), "Rest");
    // The snaps come back before the dial turns, so it settles exactly on 60 degrees, where lever
    // A's first move is RIGHT.
    dials[0].animator->SetSnaps(Steps(3));
    TurnTo(dials[0], 60.0f);
    TurnTo(levers[0], 90.0f);
    Frames(10);
    EXPECT_EQ(BlocksState(0), "RIGHT");
}

TEST_F(WallDrawerTest, AMarkerWithoutAMovementTimeJumpsAndSaysSo) {
    minigame->DefaultMovementDurationSelector = 0.0f;
    testing_support::LogCapture log;
    TurnTo(levers[0], 90.0f);
    // No frames are run after the turn, and the block group must have moved as well: a zero time
    // skips the movement, not the rest of the pull.
    ExpectNear(Marker(0), {-3, 3, 10});
    EXPECT_EQ(BlocksState(0), "LEFT");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST_F(WallDrawerTest, ADestroyedMinigameNoLongerHearsTheLevers) {
    // The counts are taken beforehand and compared as a difference, because other listeners may be
    // subscribed to the same event.
    const std::size_t a = levers[0].animator->ImmediateTriggerEvent.subscriberCount();
    const std::size_t b = levers[1].animator->ImmediateTriggerEvent.subscriberCount();
    engine::DestroyImmediate(minigame->gameObject());
    EXPECT_EQ(levers[0].animator->ImmediateTriggerEvent.subscriberCount(), a - 1);  // at once, not when freed
    EXPECT_EQ(levers[1].animator->ImmediateTriggerEvent.subscriberCount(), b - 1);
    // The levers outlive the minigame, so a full pull now fires the trigger with the minigame
    // gone. It has to run to its end without a sound.
    TurnTo(levers[0], 90.0f);
    EXPECT_NEAR(levers[0].animator->CurrentAngle(), 90.0f, 0.01f);  // nothing cut the drag short
    EXPECT_TRUE(audio->played.empty());
}

// Needs no fixture, since both functions are static. The name matters beyond display: it has to
// match the trigger parameter of the animator controller letter for letter.
TEST(WallDrawerMoves, EachMoveHasItsOppositeAndItsTriggerName) {
    const std::pair<Moves, Moves> pairs[] = {{Moves::UP, Moves::DOWN}, {Moves::DOWN, Moves::UP}, {Moves::LEFT, Moves::RIGHT}, {Moves::RIGHT, Moves::LEFT}};
    for (const auto& [move, opposite] : pairs) EXPECT_EQ(CH4_WallDrawerMiniGameAnimator::getOppositeDirection(move), opposite);
    EXPECT_STREQ(CH4_WallDrawerMiniGameAnimator::MoveName(Moves::RIGHT), "RIGHT");
}

}  // namespace
