// The pedestal's path games, played by finger: a figure dragged along a line network whose tower line
// opens when the tower stands right, turned directly (main building) or by a lever and a wheel (towers).

#include <gtest/gtest.h>

#include <array>

#include "engine/reflection/reflection_registry.h"
#include "engine/reflection/variant.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "puzzles/ch3/ch3_pedestal_main_building_mini_game.h"
#include "puzzles/ch3/ch3_pedestal_towers_mini_game.h"
#include "tests/puzzles/line_network_fixture.h"

namespace {

using game::CH3_Pedestal_MainBuilding_MiniGame;
using game::CH3_Pedestal_Towers_MiniGame;
using logic_test::Lines;

// The figure starts on A (x from -1 to 0 at y 0) and goes up C_TOP (to y 1) onto the finish line FIN
// (x from 0 to 1 at y 1), whose end is an immediate trigger. C_TOP and B_TOP (off to the side) start
// closed.
template <typename Game>
class PathFixture : public puzzles_test::LineNetworkFixture {
protected:
    // The lines, the figure and the minigame; a test adds its own parts in the same build scope.
    void BuildPaths() {
        for (const char* s : {"pedestal_done", "ROTATE_UP", "ROTATE_DOWN"}) {
            auto v = AddVerifier<game::CustomSignalEventVerifier>();
            v->SetCustomSignal(s);
            Connect(v, probes[s] = Probe(s));
        }
        Line("A", {-1, 0, 10}, {0, 0, 10}, 0.2f);
        Line("C_TOP", {0, 0, 10}, {0, 1, 10});
        Line("FIN", {0, 1, 10}, {1, 1, 10})->SetImmediateTriggers({Range(1.0f, 0.0f, 0.1f)});
        Line("B_TOP", {-1, 1, 10}, {-1, 2, 10});
        figure = MakePiece("figure", {-0.8f, 0, 10});
        network = ObjectWith<game::ActionAnimatorMultiLinear>("network");
        network->SetDesignLines({{"A", false, lines["A"], {ExitAtEnd("C_TOP")}, {"C_TOP"}},
                                 {"C_TOP", true, lines["C_TOP"], {ExitAtEnd("FIN")}, {"FIN"}},
                                 {"FIN", false, lines["FIN"], {}, {}},
                                 {"B_TOP", true, lines["B_TOP"], {}, {}}});
        network->SetStartingLineID("A");
        network->SetAnimatedActionObject(figure);
        minigame = ObjectWith<Game>("pedestal");
        minigame->SetMgEndLogicHandlerID(handler->CompID());
        minigame->SetLogicHandlerIDForCustomSignals(handler->CompID());
        minigame->SetMgEndSignalValue("pedestal_done");
        minigame->SetMultiLinear(network);
        minigame->SetFinishAnimator(lines["FIN"]);
        figure->RecieverAnimators().emplace_back(minigame);
    }
    // A tower turned from 0 to endAngle whose every step is an immediate trigger.
    game::ActionAnimatorTriggerMovableAngular* Tower(const std::string& name, engine::Vector3 at, float endAngle) {
        auto* tower = Dial(name, at, endAngle);
        tower->SetImmediateTriggers({Range(0.5f, 0.5f, 0.5f)});
        return tower;
    }
    engine::Vector3 FigureAt() const { return figure->transform()->position(); }
    const std::string& OnLine() const { return network->CurrentLine()->uniqueID; }
    // Only end signals, at least one.
    void ExpectEnded() {
        ASSERT_FALSE(Journal().empty());
        for (std::size_t i = 0; i < Journal().size(); ++i) EXPECT_EQ(Journal()[i], i % 2 ? "finish pedestal_done" : "start pedestal_done");
    }
    // Up C_TOP, halfway.
    void FigureUp() { DragPath({FigureAt(), {0, 0, 10}, {0, 0.5f, 10}}); }
    // On to the finish line's end.
    void FigureToTheEnd() { DragPath({FigureAt(), {0, 1, 10}, {1, 1, 10}}); }

    std::map<std::string, std::shared_ptr<logic_test::ProbeLogicNode>> probes;
    game::ActionObject* figure = nullptr;
    game::ActionAnimatorMultiLinear* network = nullptr;
    Game* minigame = nullptr;
};

class MainBuildingTest : public PathFixture<CH3_Pedestal_MainBuilding_MiniGame> {
protected:
    MainBuildingTest() {
        {
            engine::BuildScope scope;
            BuildPaths();
            tower = Tower("tower", {1, -0.6f, 10}, 90.0f);
            tower->SetSnaps({Range(0.0f, 0.5f, 0.0f), Range(1.0f, 0.0f, 0.5f)});
            minigame->SetNotAccesPaths({{tower, {"C_TOP"}, Range(1.0f, 0.0f, 0.05f), Range(0.5f, 0.05f, 0.05f)}});
        }
        Frames(1);
    }
    game::ActionAnimatorTriggerMovableAngular* tower = nullptr;
};

TEST_F(MainBuildingTest, TheTowerOpensTheLineAndTheFigureReachesTheFinish) {
    FigureUp();  // C_TOP is closed: the figure stops at the end of A
    EXPECT_EQ(OnLine(), "A");
    EXPECT_NEAR(FigureAt().x, 0.0f, 0.02f);
    EXPECT_EQ(Journal(), Lines{});

    Turn(tower, 90.0f);
    EXPECT_NEAR(tower->CurrentAngle(), 90.0f, 0.01f);
    EXPECT_FALSE(Closed(network, "C_TOP"));
    FigureUp();
    EXPECT_EQ(OnLine(), "C_TOP");
    EXPECT_FALSE(Touchable(tower));  // the figure is on its line
    Turn(tower, -90.0f);
    EXPECT_NEAR(tower->CurrentAngle(), 90.0f, 0.01f);
    EXPECT_EQ(Journal(), Lines{});

    FigureToTheEnd();
    EXPECT_EQ(OnLine(), "FIN");
    EXPECT_TRUE(Touchable(tower));  // a line of no tower
    ExpectEnded();
}

TEST_F(MainBuildingTest, EitherRangeOpensTheLineAndAnyOtherPhaseClosesIt) {
    tower->Snaps().insert(tower->Snaps().begin(), Range(0.5f, 0.1f, 0.1f));
    Turn(tower, 45.0f);  // the second range, at half
    EXPECT_NEAR(tower->CurrentPhase(), 0.5f, 0.001f);
    EXPECT_FALSE(Closed(network, "C_TOP"));
    Turn(tower, -20.0f);  // snaps home to 0
    EXPECT_NEAR(tower->CurrentPhase(), 0.0f, 0.001f);
    EXPECT_TRUE(Closed(network, "C_TOP"));
    FigureUp();
    EXPECT_EQ(OnLine(), "A");
}

TEST_F(MainBuildingTest, TheAccessPathsOpenWhenAGraphCallsByName) {
    const engine::ReflectedType* type = engine::ReflectionRegistry::Instance().ClassOf(*minigame);
    ASSERT_NE(type, nullptr);
    const engine::ReflectedMethod* open = type->FindMethod("REFLNODE_initAccessPath", {});
    ASSERT_NE(open, nullptr);
    std::string error;
    ASSERT_TRUE(open->Invoke(*minigame, {}, error)) << error;
    EXPECT_FALSE(Closed(network, "C_TOP"));
    EXPECT_FALSE(Closed(network, "B_TOP"));
}

// Towers T0 (line B_TOP) and T1 (line C_TOP) turn from 0 to 45 degrees, a fifth of the wheel's turn;
// the lever rests at its middle and is up at its high end, down at its low end. The graph holds the
// lever still after each selection, as scene graphs do.
class TowersTest : public PathFixture<CH3_Pedestal_Towers_MiniGame> {
protected:
    TowersTest() {
        {
            engine::BuildScope scope;
            BuildPaths();
            t0 = Tower("t0", {2, 0, 10}, 45.0f);
            t1 = Tower("t1", {2, 1, 10}, 45.0f);
            lever = Dial("lever", {1.5f, -0.8f, 10}, 60.0f, 0.3f, 0.5f);
            lever->SetSnaps({Range(0.5f, 0.5f, 0.5f)});
            lever->SetImmediateTriggers({Range(1.0f, 0.0f, 0.1f), Range(0.0f, 0.1f, 0.0f)});
            wheel = Dial("wheel", {-1, -0.8f, 10}, 360.0f);
            wheel->SetLooped(true);
            minigame->SetNotAccesPaths({{t0, "B_TOP"}, {t1, "C_TOP"}});
            minigame->SetFinishInOne(Range(1.0f, 0.0f, 0.05f));
            minigame->SetLeverIsUp(Range(1.0f, 0.0f, 0.1f));
            minigame->SetLeverIsDown(Range(0.0f, 0.1f, 0.0f));
            minigame->SetLeverAnimator(lever);
            minigame->SetMovementAnimator(wheel);
        }
        for (const char* s : {"ROTATE_UP", "ROTATE_DOWN"})
            probes[s]->onStart = [this](auto&, auto*) { minigame->REFLNODE_LeverInAction(true); };
        Frames(1);
    }
    float Accepted() const { return wheel->AnimatorData_MovableAngular()->AcceptedDirectionParam(); }
    // The lever pushed to an end and let go; it springs back to its middle, where the graph frees it.
    void Lever(float degrees) {
        Turn(lever, degrees);
        Frames(20);
        minigame->REFLNODE_LeverInAction(false);
    }

    game::ActionAnimatorTriggerMovableAngular* t0 = nullptr;
    game::ActionAnimatorTriggerMovableAngular* t1 = nullptr;
    game::ActionAnimatorTriggerMovableAngular* lever = nullptr;
    game::ActionAnimatorTriggerMovableAngular* wheel = nullptr;
};

TEST_F(TowersTest, TheLeverSelectsTheTowerTheWheelTurnsItAndTheFigureGetsThrough) {
    ASSERT_EQ(minigame->ShuffleAnimators().size(), 2u);
    EXPECT_EQ(minigame->ShuffleAnimators()[0].get(), t0);  // the list's order
    EXPECT_EQ(Accepted(), 1.0f);                           // T0 at 0: forwards only

    Lever(30.0f);
    EXPECT_EQ(minigame->ActualIndexAnim(), 1);
    EXPECT_EQ(Journal(), (Lines{"start ROTATE_UP", "finish ROTATE_UP"}));
    EXPECT_NEAR(lever->CurrentPhase(), 0.5f, 0.01f);
    ClearJournal();

    Turn(wheel, 240.0f);  // 48 degrees of tower: to its end
    EXPECT_FLOAT_EQ(t1->CurrentAngle(), 45.0f);
    EXPECT_FLOAT_EQ(t0->CurrentAngle(), 0.0f);
    EXPECT_FALSE(Closed(network, "C_TOP"));
    EXPECT_EQ(Accepted(), -1.0f);  // T1 at its end: backwards only

    FigureUp();
    EXPECT_EQ(OnLine(), "C_TOP");
    EXPECT_FALSE(Touchable(wheel) || Touchable(lever));
    FigureToTheEnd();
    EXPECT_TRUE(Touchable(wheel) && Touchable(lever));
    ExpectEnded();
}

TEST_F(TowersTest, WithoutTheLeverTheWheelTurnsTheFirstTowerAndTheFigureStaysOut) {
    Turn(wheel, -60.0f);  // backwards off the start: refused
    EXPECT_FLOAT_EQ(wheel->CurrentAngle(), 0.0f);
    Turn(wheel, 100.0f);
    EXPECT_NEAR(t0->CurrentAngle(), wheel->CurrentAngle() / 5.0f, 0.01f);
    EXPECT_NEAR(t0->CurrentAngle(), 20.0f, 1.0f);
    EXPECT_EQ(Accepted(), 0.0f);
    Turn(wheel, 200.0f);
    EXPECT_FLOAT_EQ(t0->CurrentAngle(), 45.0f);
    EXPECT_FALSE(Closed(network, "B_TOP"));
    EXPECT_TRUE(Closed(network, "C_TOP"));
    FigureUp();
    EXPECT_EQ(OnLine(), "A");
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(TowersTest, TheSelectionWrapsBothWaysAndAHeldLeverSelectsNothing) {
    Lever(-30.0f);  // down from the first: the last
    EXPECT_EQ(minigame->ActualIndexAnim(), 1);
    Lever(30.0f);  // up past the last: the first
    EXPECT_EQ(minigame->ActualIndexAnim(), 0);
    EXPECT_EQ(Journal(), (Lines{"start ROTATE_DOWN", "finish ROTATE_DOWN", "start ROTATE_UP", "finish ROTATE_UP"}));

    minigame->REFLNODE_LeverInAction(true);
    Turn(lever, 30.0f);
    EXPECT_EQ(minigame->ActualIndexAnim(), 0);
    EXPECT_EQ(Journal().size(), 4u);

    // The graph's call by name, with its parameter name.
    const engine::ReflectedType* type = engine::ReflectionRegistry::Instance().ClassOf(*minigame);
    ASSERT_NE(type, nullptr);
    const std::array<const engine::ReflectedType*, 1> flag{&engine::ReflectionRegistry::Instance().TypeOf<bool>()};
    const engine::ReflectedMethod* hold = type->FindMethod("REFLNODE_LeverInAction", flag);
    ASSERT_NE(hold, nullptr);
    EXPECT_EQ(hold->parameters()[0].name, "enabled");
    std::string error;
    ASSERT_TRUE(hold->Invoke(*minigame, std::array<engine::Variant, 1>{engine::Variant(false)}, error)) << error;
    EXPECT_FALSE(minigame->LeverInAction());
}

}  // namespace

namespace {

TEST_F(TowersTest, ItStopsListeningWhenDestroyed) {
    const std::size_t lines = network->eventNextLine.subscriberCount(), finish = this->lines["FIN"]->ImmediateTriggerEvent.subscriberCount();
    const std::size_t towers = t1->ImmediateTriggerEvent.subscriberCount(), levers = lever->ImmediateTriggerEvent.subscriberCount();
    const std::size_t wheels = wheel->AnimatorMovementDelta.subscriberCount();
    engine::Destroy(minigame->gameObject());
    Frames(1);
    EXPECT_EQ(network->eventNextLine.subscriberCount(), lines - 1);
    EXPECT_EQ(this->lines["FIN"]->ImmediateTriggerEvent.subscriberCount(), finish - 1);
    EXPECT_EQ(t1->ImmediateTriggerEvent.subscriberCount(), towers - 1);
    EXPECT_EQ(lever->ImmediateTriggerEvent.subscriberCount(), levers - 1);
    EXPECT_EQ(wheel->AnimatorMovementDelta.subscriberCount(), wheels - 1);
}

}  // namespace
