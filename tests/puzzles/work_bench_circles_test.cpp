// The workbench circles, played by finger: two discs that share a slot, turned by their grips, carry
// their slots' elements round, and the books follow the snaps.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/normalized_xy_curve.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "objects/animator_movable_angular_data.h"
#include "puzzles/ch3/ch3_work_bench_circles_mini_game.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH3_WorkBench_CirclesMiniGame;
using logic_test::Lines;
using Disc = CH3_WorkBench_CirclesMiniGame::MovingMechanism;
using Slot = CH3_WorkBench_CirclesMiniGame::SlotMechanism;
using Pos = Slot::SlotPosition;
using Direction = CH3_WorkBench_CirclesMiniGame::Direction;

TEST(WorkBenchDirections, EachPairOfPositionsGivesItsTurn) {
    const Direction L = Direction::Left, R = Direction::Right, D = Direction::Double, U = Direction::Unknown;
    const Direction table[4][4] = {{U, L, D, R}, {R, U, L, D}, {D, R, U, L}, {L, D, R, U}};
    for (int last = 0; last < 4; ++last)
        for (int next = 0; next < 4; ++next)
            EXPECT_EQ(CH3_WorkBench_CirclesMiniGame::DirectionOf(static_cast<Disc::Phase>(last), static_cast<Disc::Phase>(next)),
                      table[last][next])
                << last << " " << next;
}

// Disc A at x = -0.5 and disc B at x = 0.5, radius 0.4, both looped through a whole turn with snaps
// every quarter: X at 0 and 360 degrees, Y at 90, C at 180, D at 270. A's right slot is B's left.
// Elements: A top a1, right s, bottom a3, left a4; B top b1, right b2, bottom b3, left s.
class WorkBenchTest : public puzzles_test::TouchFixture {
protected:
    WorkBenchTest() {
        {
            engine::BuildScope scope;
            auto v = AddVerifier<game::CustomSignalEventVerifier>();
            v->SetCustomSignal("bench_solved");
            Connect(v, Probe("bench_solved"));
            tuning = TurnTuning();
            for (const char* name : {"a1", "s", "a3", "a4", "b1", "b2", "b3"}) el[name] = engine::GameObject::Create(name)->transform();
            a = MakeDisc("A", {-0.5f, 0, 10});
            b = MakeDisc("B", {0.5f, 0, 10});

            minigame = ObjectWith<CH3_WorkBench_CirclesMiniGame>("bench");
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("bench_solved");
            Disc da = Quarters(a);
            da.slots = {SlotOf(Pos::TOP, "a1", "s"), SlotOf(Pos::RIGHT, "s", "b3"), SlotOf(Pos::BOTTOM, "a3", "a4"),
                        SlotOf(Pos::LEFT, "a4", "a1")};
            da.slots[1].sharedAngular = b;
            da.slots[1].sharedPosition = Pos::LEFT;
            Disc db = Quarters(b);
            db.slots = {SlotOf(Pos::TOP, "b1", "a3"), SlotOf(Pos::RIGHT, "b2", "b1"), SlotOf(Pos::BOTTOM, "b3", "b2"),
                        SlotOf(Pos::LEFT, "s", "b3")};
            db.slots[3].sharedAngular = a;
            db.slots[3].sharedPosition = Pos::RIGHT;
            minigame->SetMovingMechanisms({da, db});
            for (auto* disc : {a, b}) disc->AnimatedActionObject()->RecieverAnimators().emplace_back(minigame);
        }
        Frames(1);
    }

    game::ActionAnimatorTriggerMovableAngular* MakeDisc(const std::string& name, engine::Vector3 at) {
        Turnable t = MakeTurnable(name, at, 0.0f, 360.0f, tuning, 0.4f);
        t.animator->SetLooped(true);
        for (float p : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) t.animator->Snaps().push_back(Range(p, 0.125f, 0.125f));
        t.knob->RecieverAnimators().emplace_back(t.animator);
        discs[t.animator] = t;
        return t.animator;
    }
    static Disc Quarters(game::ActionAnimatorTriggerMovableAngular* turn) {
        Disc d;
        d.SetAngularAnimator(turn);
        d.SetPhasesX({Range(0.0f, 0.01f, 0.0f), Range(1.0f, 0.0f, 0.01f)});
        d.SetPhasesY({Range(0.25f, 0.01f, 0.01f)});
        d.SetPhasesC({Range(0.5f, 0.01f, 0.01f)});
        d.SetPhasesD({Range(0.75f, 0.01f, 0.01f)});
        return d;
    }
    Slot SlotOf(Pos position, const char* init, const char* accepted) {
        Slot s;
        s.position = position;
        s.initElement = el.at(init);
        s.finalElements = {el.at(accepted)};
        return s;
    }

    // The names of the elements in a disc's slots, top, right, bottom, left.
    std::string Slots(int disc) {
        std::string out;
        for (const Slot& s : minigame->MovingMechanisms()[static_cast<std::size_t>(disc)].slots)
            out += (out.empty() ? "" : " ") + (s.lastElement ? s.lastElement->gameObject()->name() : std::string("-"));
        return out;
    }
    engine::Vector3 Grip(game::ActionAnimatorTriggerMovableAngular* d) const {
        return d->AnimatedActionObject()->transform()->position();
    }
    // A quarter turn of the grip, counter-clockwise on screen (+90 degrees, sign 1) or clockwise.
    void Quarter(game::ActionAnimatorTriggerMovableAngular* d, float sign) {
        Turn(discs.at(d), 90.0f * sign, 20, 30);
    }
    bool GripsTouchable() const {
        return a->AnimatedActionObject()->ActionObjectCollider()->enabled() && b->AnimatedActionObject()->ActionObjectCollider()->enabled();
    }

    std::shared_ptr<game::AnimatorMovableAngularData> tuning;
    std::map<std::string, engine::Transform*> el;
    std::map<const game::ActionAnimatorTriggerMovableAngular*, Turnable> discs;
    game::ActionAnimatorTriggerMovableAngular* a = nullptr;
    game::ActionAnimatorTriggerMovableAngular* b = nullptr;
    CH3_WorkBench_CirclesMiniGame* minigame = nullptr;
};

TEST_F(WorkBenchTest, TurnsCarryTheElementsAndTheSharedSlotSolvesTheBench) {
    Quarter(a, 1.0f);  // X to Y: a left turn
    EXPECT_NEAR(a->CurrentAngle(), 90.0f, 0.01f);
    EXPECT_EQ(minigame->MovingMechanisms()[0].lastUsedPhase, Disc::Phase::Y);
    EXPECT_EQ(Slots(0), "s a3 a4 a1");
    EXPECT_EQ(Slots(1), "b1 b2 b3 a3");  // the shared slot shows A's new element
    EXPECT_EQ(el["a3"]->parent(), a->AnimatedActionObject()->transform());
    EXPECT_TRUE(GripsTouchable());
    EXPECT_EQ(Journal(), Lines{});

    Quarter(b, -1.0f);  // X to D: a right turn, carrying a3 from the shared slot
    EXPECT_NEAR(b->CurrentAngle(), 270.0f, 0.01f);
    EXPECT_EQ(Slots(1), "a3 b1 b2 b3");
    EXPECT_EQ(Slots(0), "s b3 a4 a1");
    EXPECT_EQ(Journal(), (Lines{"start bench_solved", "finish bench_solved"}));
    EXPECT_FALSE(a->AnimatedActionObject()->ActionObjectCollider()->enabled());
    EXPECT_FALSE(b->AnimatedActionObject()->ActionObjectCollider()->enabled());
}

TEST_F(WorkBenchTest, AWrongTurnAndATurnBackSolveNothingAndLeaveTheGripsTouchable) {
    Quarter(a, -1.0f);  // X to D: a right turn
    EXPECT_EQ(Slots(0), "a4 a1 s a3");
    EXPECT_EQ(Slots(1), "b1 b2 b3 a1");
    Quarter(a, -1.0f);  // D to C
    EXPECT_EQ(Slots(0), "a3 a4 a1 s");
    EXPECT_EQ(Slots(1), "b1 b2 b3 a4");
    EXPECT_TRUE(GripsTouchable());
    EXPECT_EQ(Journal(), Lines{});

    // Let go short of the next quarter: back at C, which was recorded last, nothing moves.
    const engine::Vector3 c = a->AnimationPivot()->position();
    DragPath({Grip(a), c + engine::Vector3(0.1f, -0.4f, 0)});
    Frames(30);
    EXPECT_NEAR(a->CurrentAngle(), 180.0f, 0.01f);
    EXPECT_EQ(Slots(0), "a3 a4 a1 s");
    EXPECT_TRUE(GripsTouchable());
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(WorkBenchTest, AStopAtNoPositionMovesNothingAndTheGripsComeBack) {
    a->Snaps().insert(a->Snaps().begin(), Range(0.125f, 0.02f, 0.02f));  // an eighth, which no position lists
    const engine::Vector3 c = a->AnimationPivot()->position();
    DragPath({Grip(a), c + engine::Vector3(-0.28f, 0.28f, 0)});
    Frames(30);
    EXPECT_NEAR(a->CurrentAngle(), 45.0f, 0.01f);
    EXPECT_EQ(minigame->MovingMechanisms()[0].lastUsedPhase, Disc::Phase::X);
    EXPECT_EQ(Slots(0), "a1 s a3 a4");
    EXPECT_TRUE(GripsTouchable());
}

}  // namespace

namespace {

TEST_F(WorkBenchTest, ItStopsListeningToTheDiscsWhenDestroyed) {
    const std::size_t starts = a->AnimatorSnapStart.subscriberCount(), ends = b->AnimatorSnapEnd.subscriberCount();
    engine::Destroy(minigame->gameObject());
    Frames(1);
    EXPECT_EQ(a->AnimatorSnapStart.subscriberCount(), starts - 1);
    EXPECT_EQ(b->AnimatorSnapEnd.subscriberCount(), ends - 1);
    Quarter(a, 1.0f);  // the snap reaches nothing
    EXPECT_EQ(Journal(), Lines{});
}

}  // namespace
