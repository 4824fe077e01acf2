// The board, played by finger: two pieces share the middle line B, where each picks up its own
// switch near B's end, which opens its finish line; a piece that reaches its finish locks there.

#include <gtest/gtest.h>

#include "engine/reflection/reflection_registry.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "objects/action_animator_multi_linear_multi_action_object.h"
#include "puzzles/ch3/ch3_board_mini_game.h"
#include "tests/puzzles/line_network_fixture.h"

namespace {

using game::CH3_BoardMiniGame;
using logic_test::Lines;
using Network = game::ActionAnimatorMultiLinearMultiActionObject;

// P1 starts on S1 (from (-1, 0.5) to the junction at the origin), P2 on S2 (from (-1, -0.5)); both
// go on along B (to x 0.5), then P1 up F1 to (1, 0.5) and P2 down F2 to (1, -0.5). The finishes
// start closed; B reports every step, a finish only its far end.
class BoardTest : public puzzles_test::LineNetworkFixture {
protected:
    BoardTest() {
        {
            engine::BuildScope scope;
            auto v = AddVerifier<game::CustomSignalEventVerifier>();
            v->SetCustomSignal("board_done");
            Connect(v, Probe("board_done"));
            Line("S1", {-1, 0.5f, 10}, {0, 0, 10});
            Line("S2", {-1, -0.5f, 10}, {0, 0, 10});
            Line("B", {0, 0, 10}, {0.5f, 0, 10})->SetImmediateTriggers({Range(0.5f, 0.5f, 0.5f)});
            Line("F1", {0.5f, 0, 10}, {1, 0.5f, 10})->SetImmediateTriggers({Range(1.0f, 0.0f, 0.1f)});
            Line("F2", {0.5f, 0, 10}, {1, -0.5f, 10})->SetImmediateTriggers({Range(1.0f, 0.0f, 0.1f)});
            p1 = MakePiece("P1", {-1, 0.5f, 10});
            p2 = MakePiece("P2", {-1, -0.5f, 10});
            auto* switches = engine::GameObject::Create("switches")->transform();
            for (auto** s : {&s1, &s2}) {
                *s = engine::GameObject::Create("switch")->transform();
                (*s)->SetParent(switches, false);
            }
            network = ObjectWith<Network>("network");
            network->SetDesignLines({{"S1", false, lines["S1"], {ExitAtEnd("B")}, {"B"}},
                                     {"S2", false, lines["S2"], {ExitAtEnd("B")}, {"B"}},
                                     {"B", false, lines["B"], {ExitAtEnd("F1"), ExitAtEnd("F2")}, {"F1", "F2"}},
                                     {"F1", true, lines["F1"], {}, {}},
                                     {"F2", true, lines["F2"], {}, {}}});
            network->SetStartingLineID("S1");
            network->observingActionObject = false;
            network->mulLinearObjects = {{p1, Range(0.0f), "S1", nullptr, "", 0.0f}, {p2, Range(0.0f), "S2", nullptr, "", 0.0f}};
            for (auto* p : {p1, p2}) p->RecieverAnimators().emplace_back(network);

            minigame = ObjectWith<CH3_BoardMiniGame>("board");
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("board_done");
            minigame->SetMultiLinearAnim(network);
            minigame->SetBeforeFinish_1(Range(1.0f, 0.0f, 0.2f));
            minigame->SetSwitchComp({{p1, s1, lines["F1"], lines["B"], "F1", nullptr, false},
                                     {p2, s2, lines["F2"], lines["B"], "F2", nullptr, false}});
        }
        Frames(1);
    }

    engine::Vector3 At(const game::ActionObject* p) const { return p->transform()->position(); }
    const CH3_BoardMiniGame::SwitchComponent& Piece(int i) { return minigame->SwitchComp()[static_cast<std::size_t>(i)]; }
    bool Touchable(const game::ActionObject* p) const { return p->ActionObjectCollider()->enabled(); }
    // From the piece's place through the junction to the end of B.
    void ToTheEndOfB(game::ActionObject* p) { DragPath({At(p), {0, 0, 10}, {0.5f, 0, 10}}); }

    game::ActionObject* p1 = nullptr;
    game::ActionObject* p2 = nullptr;
    engine::Transform* s1 = nullptr;
    engine::Transform* s2 = nullptr;
    Network* network = nullptr;
    CH3_BoardMiniGame* minigame = nullptr;
};

TEST_F(BoardTest, EachPieceTakesItsSwitchToItsFinishAndBothFinishedSolveTheBoard) {
    ToTheEndOfB(p1);
    EXPECT_EQ(s1->parent(), p1->transform());
    EXPECT_FALSE(Closed(network, "F1"));
    EXPECT_EQ(s2->parent(), Piece(1).oldParent.get());  // B carries P1, not P2
    EXPECT_TRUE(Closed(network, "F2"));

    DragPath({At(p1), {1, 0.5f, 10}});
    EXPECT_TRUE(Piece(0).isFinish);
    EXPECT_FALSE(Touchable(p1));
    EXPECT_TRUE(Closed(network, "F1"));
    EXPECT_EQ(Journal(), Lines{});

    ToTheEndOfB(p2);
    EXPECT_EQ(s2->parent(), p2->transform());
    EXPECT_EQ(s1->parent(), p1->transform());  // P1's switch stays with it
    DragPath({At(p2), {1, -0.5f, 10}});
    EXPECT_TRUE(Piece(1).isFinish);
    ASSERT_FALSE(Journal().empty());
    EXPECT_EQ(Journal()[0], "start board_done");
}

TEST_F(BoardTest, APieceDraggedBackDropsItsSwitchAndItsFinishShuts) {
    ToTheEndOfB(p1);
    s1->SetLocalPosition({0.05f, 0, 0});
    DragPath({At(p1), {0.1f, 0, 10}});  // back along B, off the switch's range
    EXPECT_EQ(s1->parent(), Piece(0).oldParent.get());
    EXPECT_EQ(s1->localPosition(), engine::Vector3::Zero());
    EXPECT_TRUE(Closed(network, "F1"));
    DragPath({At(p1), {0.5f, 0, 10}, {1, 0.5f, 10}});  // picked up again on the way, so through
    EXPECT_TRUE(Piece(0).isFinish);
    EXPECT_FALSE(Piece(1).isFinish);
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(BoardTest, SettingCollidersByNameLeavesFinishedPiecesUntouchable) {
    ToTheEndOfB(p1);
    DragPath({At(p1), {1, 0.5f, 10}});
    p2->ActionObjectCollider()->SetEnabled(false);
    const engine::ReflectedType* type = engine::ReflectionRegistry::Instance().ClassOf(*minigame);
    ASSERT_NE(type, nullptr);
    const engine::ReflectedMethod* set = type->FindMethod("REFLNODE_setColliders", {});
    ASSERT_NE(set, nullptr);
    std::string error;
    ASSERT_TRUE(set->Invoke(*minigame, {}, error)) << error;
    EXPECT_FALSE(Touchable(p1));
    EXPECT_TRUE(Touchable(p2));
}

}  // namespace

namespace {

TEST_F(BoardTest, ItStopsListeningToTheLinesWhenDestroyed) {
    const std::size_t before = lines["B"]->ImmediateTriggerEvent.subscriberCount();
    const std::size_t finish = lines["F1"]->ImmediateTriggerEvent.subscriberCount();
    engine::Transform* home = s1->parent();
    engine::Destroy(minigame->gameObject());
    Frames(1);
    EXPECT_EQ(lines["B"]->ImmediateTriggerEvent.subscriberCount(), before - 1);  // one listener for both pieces
    EXPECT_EQ(lines["F1"]->ImmediateTriggerEvent.subscriberCount(), finish - 1);
    ToTheEndOfB(p1);  // the trigger reaches nothing
    EXPECT_EQ(s1->parent(), home);
}

}  // namespace
