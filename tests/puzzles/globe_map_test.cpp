// The globe conquest game: the fight rule's numbers, and attacks made by dragging a tower along its
// line to the path's trigger, through the input manager.

#include <gtest/gtest.h>

#include <array>

#include "engine/reflection/reflection_registry.h"
#include "engine/reflection/variant.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "puzzles/ch2/ch2_globe_map_mg_action_animator.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH2_GlobeMap_MG_ActionAnimator;
using logic_test::Lines;

TEST(GlobeFight, TheFightRuleGivesTheListedArmies) {
    engine::Runtime runtime;
    auto* go = engine::GameObject::Create("rule");
    go->SetActive(false);
    const CH2_GlobeMap_MG_ActionAnimator& rule = *go->AddComponent<CH2_GlobeMap_MG_ActionAnimator>();
    struct Case {
        int attackers, defenders;
        bool victory;
        int attackerAfter, defenderAfter;
    };
    const Case cases[] = {
        {5, 5, false, 1, 1},      // a tie is a defeat: 4 lost on each side
        {10, 5, true, 15, 5},     // twice the defenders: 5 % of them lost, the rest join
        {6, 5, true, 5, 2},       // 77 %: 3 lost, 2 join
        {15, 10, true, 15, 5},    // 50 %
        {4, 0, true, 4, 0},       // nobody to fight
        {20, 30, false, 1, 15},   // any defeat of 20 or fewer leaves one soldier
        {21, 30, false, 2, 14},
    };
    for (const Case& c : cases) {
        const auto r = rule.ResolveFight(c.attackers, c.defenders);
        EXPECT_EQ(r.victory, c.victory) << c.attackers << " on " << c.defenders;
        EXPECT_EQ(r.attackerAfter, c.attackerAfter) << c.attackers << " on " << c.defenders;
        EXPECT_EQ(r.defenderAfter, c.defenderAfter) << c.attackers << " on " << c.defenders;
    }
    EXPECT_NEAR(rule.UtocimAVyhramStratyMoje(6, 5), 0.77f, 1e-6f);
    EXPECT_FLOAT_EQ(rule.UtocimAVyhramStratyMoje(1, 0), 0.05f);
}

// Country "home" (owned) with a tower at (0,0,10) and a line to "north" (2 up) and one to "east"
// (2 right); the paths fire at the far end of each line.
class GlobeTest : public puzzles_test::TouchFixture {
protected:
    GlobeTest() {
        {
            engine::BuildScope scope;
            for (const char* s : {"north_won", "east_won"}) {
                auto v = AddVerifier<game::CustomSignalEventVerifier>();
                v->SetCustomSignal(s);
                Connect(v, Probe(s));
            }
            tuning = engine::MakeAsset<game::AnimatorMovableSimpleData>("line tuning");
            tuning->SetSpeed(game::NormalizedXYCurve(1.0f, 10.0f));
            tuning->SetMinimalMovement(0.001f);
            tower = MakePiece("tower", {0, 0, 10});
            auto* toNorth = Line("north", {0, 2, 10});
            auto* toEast = Line("east", {2, 0, 10});
            lines = ObjectWith<game::ActionAnimatorMultiLinear>("home lines");
            auto* toNowhere = Line("nowhere", {-2, 0, 10});
            lines->SetDesignLines({{"north", false, toNorth, ExitsTo({toEast, toNowhere}), {"east", "nowhere"}},
                                   {"east", false, toEast, ExitsTo({toNorth, toNowhere}), {"north", "nowhere"}},
                                   {"nowhere", false, toNowhere, ExitsTo({toNorth, toEast}), {"north", "east"}}});
            lines->SetStartingLineID("north");
            lines->SetAnimatedActionObject(tower);

            globe = ObjectWith<CH2_GlobeMap_MG_ActionAnimator>("globe");
            globe->SetCompID(MakeID("globe_1"));
            globe->SetLogicHandlerIDForCustomSignals(handler->CompID());
            game::CH2_GlobeMap_MG_PositionDesc home;
            home.PositionID = "home";
            home.TowerActionObject = tower;
            home.MultiLinearAnimatorOnThisPosition = lines;
            game::CH2_GlobeMap_MG_PositionDesc north;
            north.PositionID = "north";
            north.Start_SoldiersOnThisPosition = 5;
            north.SignalWhenConquered = "north_won";
            game::CH2_GlobeMap_MG_PositionDesc east = north;
            east.PositionID = "east";
            east.Start_SoldiersOnThisPosition = 30;
            east.SignalWhenConquered = "east_won";
            globe->SetPositions({home, north, east});
            globe->SetPathFromTowers({{toNorth, "home", "north"}, {toEast, "home", "east"}, {nullptr, "home", "east"}});
            globe->SetCheckPoints({{0, 10, {"home"}, {"home", "north", "east", "unknown"}}, {1, 40, {"home", "north"}, {"home", "east"}}});
            tower->RecieverAnimators().emplace_back(globe);
        }
        Frames(1);
    }
    game::ActionAnimatorTriggerMovableLinear* Line(const std::string& id, engine::Vector3 to) {
        engine::BuildScope scope;
        auto* start = engine::GameObject::Create(id + "Start")->transform();
        auto* end = engine::GameObject::Create(id + "End")->transform();
        start->SetPosition({0, 0, 10});
        end->SetPosition(to);
        auto* linear = ObjectWith<game::ActionAnimatorTriggerMovableLinear>(id);
        linear->SetStartObject(start);
        linear->SetEndObject(end);
        linear->SetAnimatorData_MovableSimple(tuning);
        linear->SetImmediateTriggers({Range(1.0f, 0.0f, 0.1f)});
        return linear;
    }
    game::CH2_GlobeMap_MG_PositionDesc& At(int i) { return globe->Positions()[i]; }
    // Drags the tower from home toward a point past the end of a line; then the tower is put back
    // home, as a graph would.
    void Attack(engine::Vector3 to) {
        Drag(tower->transform()->position(), to);
        lines->ResetToStartPosition(false);
        Frames(1);
    }
    // Each line leaves home onto the others.
    std::vector<game::MultiLinerarExitAreaDesc> ExitsTo(std::initializer_list<game::ActionAnimatorTriggerMovableLinear*> others) {
        std::vector<game::MultiLinerarExitAreaDesc> exits;
        for (auto* other : others) exits.push_back({Range(0.0f, 0.05f, 0.0f), other, Range(0.0f)});
        return exits;
    }

    std::shared_ptr<game::AnimatorMovableSimpleData> tuning;
    game::ActionObject* tower = nullptr;
    game::ActionAnimatorMultiLinear* lines = nullptr;
    CH2_GlobeMap_MG_ActionAnimator* globe = nullptr;
};

TEST_F(GlobeTest, AWonAttackTakesTheCountryAndTheArmyShowsOnEveryOwnedCountry) {
    EXPECT_EQ(At(0).SoldiersOnThisPosition, 10);
    EXPECT_FALSE(lines->FindInInGameListBytID("north")->NotAccessible);
    EXPECT_FALSE(lines->FindInInGameListBytID("nowhere")->NotAccessible) << "names no country: kept";
    Attack({0, 3, 10});
    EXPECT_TRUE(At(1).Conquered);
    EXPECT_EQ(At(0).SoldiersOnThisPosition, 15);
    EXPECT_EQ(At(1).SoldiersOnThisPosition, 15);
    EXPECT_EQ(At(2).SoldiersOnThisPosition, 30);
    EXPECT_TRUE(lines->FindInInGameListBytID("north")->NotAccessible);
    EXPECT_EQ(Journal(), (Lines{"start north_won", "finish north_won"}));
    EXPECT_FALSE(tower->InInputManagerInfluence()) << "the attack ended the drag";
    EXPECT_FALSE(globe->InInputManagerInfluence());
}

TEST_F(GlobeTest, ALostAttackThatLeavesOneSoldierPutsTheGlobeBack) {
    Attack({0, 3, 10});  // 15 soldiers now
    Attack({3, 0, 10});  // 15 on 30: one left
    EXPECT_FALSE(At(2).Conquered);
    EXPECT_FALSE(At(1).Conquered) << "back to the checkpoint";
    EXPECT_EQ(At(0).SoldiersOnThisPosition, 10);
    EXPECT_EQ(At(1).SoldiersOnThisPosition, 5);
    EXPECT_EQ(At(2).SoldiersOnThisPosition, 30);
    EXPECT_EQ(Journal(), (Lines{"start north_won", "finish north_won"}));
}

// The released line glides on through the trigger range and stops inside it; neither may fight again,
// or a defeat that leaves 2 would be fought once more and put the globe back.
TEST_F(GlobeTest, OneDragMakesOneAttackWhileTheReleasedLineGlidesAndStops) {
    At(0).SoldiersOnThisPosition = 21;
    Drag(tower->transform()->position(), {3, 0, 10});
    Frames(40);
    EXPECT_FALSE(At(2).Conquered);
    EXPECT_EQ(At(0).SoldiersOnThisPosition, 2) << "21 on 30 leaves 2 at home";
    EXPECT_EQ(At(2).SoldiersOnThisPosition, 14);
    EXPECT_EQ(At(1).SoldiersOnThisPosition, 5);

    // The next grab may attack again: 2 on 5 is lost and puts the globe back.
    lines->ResetToStartPosition(false);
    Frames(1);
    Attack({0, 3, 10});
    EXPECT_EQ(At(0).SoldiersOnThisPosition, 10);
    EXPECT_EQ(At(2).SoldiersOnThisPosition, 30);
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(GlobeTest, ACheckpointSetByNameIsWhereTheGlobeStartsAgain) {
    const engine::ReflectedType* type = engine::ReflectionRegistry::Instance().ClassOf(*globe);
    ASSERT_NE(type, nullptr);
    const std::array<const engine::ReflectedType*, 1> integer{&engine::ReflectionRegistry::Instance().TypeOf<int>()};
    const engine::ReflectedMethod* set = type->FindMethod("REFLNODE_SetCheckPointAndResetGame", integer);
    ASSERT_NE(set, nullptr);
    std::string error;
    ASSERT_TRUE(set->Invoke(*globe, std::array<engine::Variant, 1>{engine::Variant(1)}, error)) << error;
    EXPECT_EQ(globe->LastCheckPointLevel, 1);
    EXPECT_TRUE(At(1).Conquered);
    EXPECT_FALSE(At(1).Enabled);
    EXPECT_EQ(At(0).SoldiersOnThisPosition, 40);
    EXPECT_TRUE(lines->FindInInGameListBytID("north")->NotAccessible);

    // East's 30 fall to 40: 19 lost at 65 %, 11 join.
    Attack({3, 0, 10});
    EXPECT_TRUE(At(2).Conquered);
    EXPECT_EQ(At(0).SoldiersOnThisPosition, 32);
    EXPECT_EQ(At(1).SoldiersOnThisPosition, 32);
    EXPECT_EQ(Journal(), (Lines{"start east_won", "finish east_won"}));

    globe->REFLNODE_SetCheckPointAndResetGame(7);  // no such checkpoint: the globe stays
    EXPECT_EQ(globe->LastCheckPointLevel, 7);
    EXPECT_TRUE(At(2).Conquered);
}

TEST_F(GlobeTest, ATowerNotInPlayMovesNothing) {
    At(0).Enabled = false;
    const engine::Vector3 home = tower->transform()->position();
    Drag(home, {0, 3, 10});
    EXPECT_EQ(tower->transform()->position(), home);
    EXPECT_FALSE(At(1).Conquered);
    EXPECT_EQ(Journal(), Lines{});
}

}  // namespace
