// The knob board, played by finger: the main object runs along a line network and passes knobs only
// along their open line; a knob passed through flips and opens its other line.

#include <gtest/gtest.h>

#include <map>

#include "engine/physics/box_collider.h"
#include "foundation/normalized_xy_curve.h"
#include "puzzles/ch4/ch4_korni_board_mini_game_action_animator.h"
#include "tests/puzzles/line_network_fixture.h"

namespace {

using game::CH4_KorniBoardKnobOrientationEnum;
using game::Ch4_KorniBoardMiniGameActionAnimator;
using logic_test::Lines;

// Line A runs from x -2 to 2 along y 0, line B from (1, 0) up to (1, 2); they meet at A's 0.75 and B's 0.
// Knob K sits on A at x 0, open along A; knob L sits on B at y 1, open along B. The board is solved
// with the object on B between 0.7 and 0.8 (y 1.4 to 1.6).
class KnobBoardTest : public puzzles_test::LineNetworkFixture {
protected:
    KnobBoardTest() {
        ProbeSignals({"board_solved"});
        RecordSounds();
        lineData->SetSnapSpeed({});  // this board's lines do not snap
        Line("A", {-2, 0, 10}, {2, 0, 10});
        Line("B", {1, 0, 10}, {1, 2, 10});
        Line("D", {0, 1, 10}, {2, 1, 10});  // only L's other direction, not on the board

        main = MakePiece("main", {-2, 0, 10}, 0.2f);
        network = engine::Built([this] {
            auto* n = ObjectWith<game::ActionAnimatorMultiLinear>("network");
            n->SetDesignLines({{"A", false, lines["A"], {{Range(0.75f, 0.03f, 0.03f), lines["B"], Range(0.0f)}}, {"B"}},
                               {"B", false, lines["B"], {{Range(0.0f, 0.03f, 0.0f), lines["A"], Range(0.75f)}}, {"A"}}});
            n->SetStartingLineID("A");
            n->SetAnimatedActionObject(main);
            return n;
        });
        knobK = Knob("K", {0, 0, 10}, lines["A"], lines["B"], CH4_KorniBoardKnobOrientationEnum::Horizontal);
        knobL = Knob("L", {1, 1, 10}, lines["D"], lines["B"], CH4_KorniBoardKnobOrientationEnum::Vertical);
        start = engine::GameObject::Create("start")->transform();
        start->SetPosition({-2, 0, 10});
        resetButton = MakeBox("reset", {3, -2, 10}, {0.3f, 0.3f, 0.3f});
        // Made after the parts it reads, so that it wakes and updates after them.
        minigame = engine::Built([this] {
            auto* mg = ObjectWith<Ch4_KorniBoardMiniGameActionAnimator>("board");
            mg->ResetBtnCollider = resetButton;
            mg->StartingMainObjectPosition = start;
            mg->MainActionObject = main;
            mg->BoardMultilinear = network;
            mg->KnobDescriptors = {{knobK, 0.0f}, {knobL, 0.0f}};
            mg->FinalLinearAnimator = lines["B"];
            mg->FinalAnimatorPhase = Range(0.75f, 0.05f, 0.05f);
            mg->SetMgEndLogicHandlerID(handler->CompID());
            mg->SetMgEndSignalValue("board_solved");
            return mg;
        });
        main->RecieverAnimators().emplace_back(minigame);
        Frames(1);
        minigame->MinigameEnter();
    }

    game::CH4_KorniBoardKnob* Knob(const std::string& name, engine::Vector3 at, game::ActionAnimatorTriggerMovableLinear* horizontal,
                                   game::ActionAnimatorTriggerMovableLinear* vertical, CH4_KorniBoardKnobOrientationEnum orientation) {
        auto* knob = engine::Built([&] {
            auto* k = ObjectWith<game::CH4_KorniBoardKnob>(name);
            k->transform()->SetPosition(at);
            k->HorizontalOrientationLine = horizontal;
            k->VerticalOrientationLine = vertical;
            k->Orientation = orientation;
            k->StartingOrientation = orientation;
            k->FlipAnimationTime = 0.5f;
            return k;
        });
        knob->KnobCollider()->SetRadius(0.1f);
        return knob;
    }
    engine::Vector3 MainAt() const { return main->transform()->position(); }
    const std::string& CurrentLine() const { return network->CurrentLine()->uniqueID; }

    game::ActionObject* main = nullptr;
    game::ActionAnimatorMultiLinear* network = nullptr;
    game::CH4_KorniBoardKnob* knobK = nullptr;
    game::CH4_KorniBoardKnob* knobL = nullptr;
    engine::Transform* start = nullptr;
    engine::BoxCollider* resetButton = nullptr;
    Ch4_KorniBoardMiniGameActionAnimator* minigame = nullptr;
};

TEST_F(KnobBoardTest, PassingBothKnobsAlongTheirOpenLinesSolvesTheBoardAndFlipsThem) {
    EXPECT_TRUE(knobK->KnobCollider()->enabled());
    EXPECT_TRUE(knobK->RigidBdy()->IsKinematic());
    EXPECT_FALSE(knobK->RigidBdy()->useGravity());
    DragPath({MainAt(), {1, 0, 10}, {1, 1.5f, 10}});
    EXPECT_EQ(CurrentLine(), "B");
    EXPECT_NEAR(MainAt().y, 1.5f, 0.03f);
    EXPECT_EQ(knobK->Orientation, CH4_KorniBoardKnobOrientationEnum::Vertical);
    EXPECT_EQ(knobL->Orientation, CH4_KorniBoardKnobOrientationEnum::Horizontal);
    EXPECT_EQ(audio->played, (std::vector<std::string>{"boardCircleRotate_S", "boardCircleRotate_S"}));
    EXPECT_EQ(Journal(), (Lines{"start board_solved", "finish board_solved"}));
    // The flips have turned the knobs over their time.
    EXPECT_LT(engine::Quaternion::Angle(knobK->transform()->localRotation(), engine::Quaternion::Euler(90, 0, 0)), 0.01f);
    EXPECT_LT(engine::Quaternion::Angle(knobL->transform()->localRotation(), engine::Quaternion::Identity()), 0.01f);

    // L is shut along B now: the way back down stops at it.
    ClearJournal();
    Drag(MainAt(), {1, 0.2f, 10});
    EXPECT_GT(MainAt().y, 1.05f);
    EXPECT_LT(MainAt().y, 1.25f);
    EXPECT_EQ(knobL->Orientation, CH4_KorniBoardKnobOrientationEnum::Horizontal);
    EXPECT_EQ(Journal(), Lines{});  // released off the final range
}

TEST_F(KnobBoardTest, AKnobEnteredAndBackedOutOfStaysAndAShutKnobStopsTheObject) {
    DragPath({MainAt(), {0, 0, 10}, {-1, 0, 10}});
    EXPECT_NEAR(MainAt().x, -1.0f, 0.03f);
    EXPECT_EQ(knobK->Orientation, CH4_KorniBoardKnobOrientationEnum::Horizontal);
    EXPECT_TRUE(audio->played.empty());

    knobK->Flip();  // shut along A
    Frames(20);
    Drag(MainAt(), {0.8f, 0, 10});
    EXPECT_LT(MainAt().x, -0.1f);
    EXPECT_GT(MainAt().x, -0.35f);
    EXPECT_EQ(knobK->Orientation, CH4_KorniBoardKnobOrientationEnum::Vertical);
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(KnobBoardTest, ARestartPutsEverythingBackAndTheJumpFlipsNothing) {
    Drag(MainAt(), {0, 0, 10});  // let go inside K, entered along its open line
    EXPECT_NEAR(MainAt().x, 0.0f, 0.03f);
    knobL->Flip();
    CallByName(*minigame, "REFLNODE_RestartMinigame", {});
    EXPECT_TRUE(minigame->IgnoreUnwantedFlip());
    EXPECT_EQ(knobL->Orientation, CH4_KorniBoardKnobOrientationEnum::Vertical);
    EXPECT_LT(engine::Quaternion::Angle(knobL->transform()->localRotation(), engine::Quaternion::Euler(90, 0, 0)), 0.01f);
    EXPECT_NEAR(MainAt().x, -2.0f, 1e-4f);
    EXPECT_EQ(CurrentLine(), "A");
    Frames(2);  // the jump ends the contact with K
    EXPECT_FALSE(minigame->IgnoreUnwantedFlip());
    EXPECT_EQ(knobK->Orientation, CH4_KorniBoardKnobOrientationEnum::Horizontal);

    // The board plays again from the start.
    DragPath({MainAt(), {1, 0, 10}, {1, 1.5f, 10}});
    EXPECT_EQ(Journal(), (Lines{"start board_solved", "finish board_solved"}));
}

TEST_F(KnobBoardTest, LeavingSwitchesTheBoardsCollidersOffAndEnteringOn) {
    minigame->MinigameExit();
    for (const engine::Collider* c : {static_cast<engine::Collider*>(knobK->KnobCollider()), static_cast<engine::Collider*>(knobL->KnobCollider()),
                                      main->ActionObjectCollider(), static_cast<engine::Collider*>(resetButton)})
        EXPECT_FALSE(c->enabled());
    minigame->MinigameEnter();
    EXPECT_TRUE(resetButton->enabled());
    EXPECT_TRUE(main->ActionObjectCollider()->enabled());
}

TEST_F(KnobBoardTest, AKnobWithoutAFlipTimeTurnsAtOnce) {
    knobK->FlipAnimationTime = 0.0f;
    knobK->Flip();
    EXPECT_LT(engine::Quaternion::Angle(knobK->transform()->localRotation(), engine::Quaternion::Euler(90, 0, 0)), 0.01f);
}

}  // namespace
