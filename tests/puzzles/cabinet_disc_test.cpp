// The cabinet disc, played by finger: a tile pushed into the disc's slot rides and turns with the disc
// and is taken out along the line of the position the disc stands at.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/transform.h"
#include "foundation/normalized_xy_curve.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "objects/animator_movable_angular_data.h"
#include "puzzles/ch2/ch2_cabinet_disc_mg_action_animator.h"
#include "tests/puzzles/line_network_fixture.h"

namespace {

using game::CH2_CabinetDisc_MG_ActionAnimator;
using logic_test::Lines;

// The disc turns about z at (0,0,10) from 0 ("east") to 180 degrees ("west"), turned by a knob at its
// top. Outer lines E (x from 3 to 1) and W (x from -3 to -1) lead into the slot lines SE (x from 1
// to 0.2) and SW (x from -1 to -0.2); a slot line has no way back but its mouth. One tile starts on E
// at phase 0.5 and belongs on W at phase 0.5, turned by 180 degrees.
class CabinetDiscTest : public puzzles_test::LineNetworkFixture {
protected:
    CabinetDiscTest() {
        {
            engine::BuildScope scope;
            for (const char* s : {"tile_ok", "tile_wrong", "disc_solved"}) {
                auto v = AddVerifier<game::CustomSignalEventVerifier>();
                v->SetCustomSignal(s);
                Connect(v, Probe(s));
            }
            discData = engine::MakeAsset<game::AnimatorMovableAngularData>("disc tuning");
            discData->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
            discData->SetSnapSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
            discData->SetMinimalMovement(0.001f);
            discData->SetMinimalSnappingMovement(0.001f);

            tilesParent = engine::GameObject::Create("tiles")->transform();
            pivot = engine::GameObject::Create("disc")->transform();
            pivot->SetPosition({0, 0, 10});
            knob = MakePiece("knob", {0, 0.8f, 10}, 0.2f, pivot);
            disc = ObjectWith<game::ActionAnimatorTriggerMovableAngular>("discAnimator");
            disc->SetAnimationPivot(pivot);
            disc->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
            disc->SetAnimatedActionObject(knob);
            disc->SetAnimatorData_MovableAngular(discData);
            disc->SetAnimatorData_MovableSimple(discData);
            disc->SetStartAngle(0.0f);
            disc->SetEndAngle(180.0f);
            disc->SetSnaps({Range(0.0f, 0.5f, 0.0f), Range(1.0f, 0.0f, 0.5f)});

            Line("E", {3, 0, 10}, {1, 0, 10});
            Line("SE", {1, 0, 10}, {0.2f, 0, 10});
            Line("W", {-3, 0, 10}, {-1, 0, 10});
            Line("SW", {-1, 0, 10}, {-0.2f, 0, 10});
            tile = MakePiece("tile", {2, 0, 10}, 0.2f, tilesParent);
            network = ObjectWith<game::ActionAnimatorMultiLinear>("lines");
            network->SetDesignLines({{"E", false, lines["E"], {Exit(1.0f, 0.1f, "SE")}, {"SE"}},
                                     {"SE", false, lines["SE"], {}, {}},
                                     {"W", false, lines["W"], {Exit(1.0f, 0.1f, "SW")}, {"SW"}},
                                     {"SW", false, lines["SW"], {}, {}}});
            network->SetStartingLineID("E");

            minigame = ObjectWith<CH2_CabinetDisc_MG_ActionAnimator>("cabinet");
            minigame->SetCompID(MakeID("cabinet_1"));
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetLogicHandlerIDForCustomSignals(handler->CompID());
            minigame->SetMgEndSignalValue("disc_solved");
            minigame->SetTilesMultilinearAnimator(network);
            minigame->SetDiscActionObject(knob);
            minigame->SetDiscAngularAnimator(disc);
            minigame->SetDiscTransform(pivot);
            minigame->SetTilesParentTransform(tilesParent);
            minigame->SetAllDiscPositions({{"east", {Range(0.0f, 0.02f, 0.0f)}, "SE", "E", Range(0.85f)},
                                           {"west", {Range(1.0f, 0.0f, 0.02f)}, "SW", "W", Range(0.85f)}});
            game::CH2_CabinetDisc_MG_TileDesc t;
            t.TileActionObject = tile;
            t.LastMultilinearPart = "E";
            t.LastMultilinearPhase = 0.5f;
            t.CorrectList = {{"W", Range(0.5f, 0.1f, 0.1f)}};
            t.CorrectGlobalZAngle = 180;
            t.SignalToCorrect = "tile_ok";
            t.SignalToInCorrect = "tile_wrong";
            minigame->SetAllTiles({t});
            knob->RecieverAnimators().emplace_back(minigame);
            tile->RecieverAnimators().emplace_back(minigame);
        }
        Frames(1);
        minigame->MinigameEnter();
    }

    game::MultiLinerarExitAreaDesc Exit(float at, float minus, const std::string& to) {
        return {Range(at, 0.0f, minus), lines.at(to), Range(0.0f)};
    }

    const game::CH2_CabinetDisc_MG_TileDesc& Tile() { return minigame->AllTiles()[0]; }
    engine::Vector3 TileAt() const { return tile->transform()->position(); }
    engine::Vector3 KnobAt() const { return knob->transform()->position(); }
    // Turns the disc by half a turn with the knob, over the left side.
    void TurnDisc() {
        DragPath({KnobAt(), {-0.8f, 0.1f, 10}, {0, -0.8f, 10}});
        Frames(30);  // the snap home
    }
    void ExpectAt(engine::Vector3 expected) {
        EXPECT_NEAR(TileAt().x, expected.x, 0.02f);
        EXPECT_NEAR(TileAt().y, expected.y, 0.02f);
    }

    std::shared_ptr<game::AnimatorMovableAngularData> discData;
    engine::Transform* tilesParent = nullptr;
    engine::Transform* pivot = nullptr;
    game::ActionObject* knob = nullptr;
    game::ActionObject* tile = nullptr;
    game::ActionAnimatorTriggerMovableAngular* disc = nullptr;
    game::ActionAnimatorMultiLinear* network = nullptr;
    CH2_CabinetDisc_MG_ActionAnimator* minigame = nullptr;
};

TEST_F(CabinetDiscTest, ATileCarriedRoundByTheDiscSolvesThePuzzle) {
    minigame->TileCanExitOnlyWhereItWasLoaded = false;
    Drag(TileAt(), {0.2f, 0, 10});  // into the slot at the east
    EXPECT_EQ(Tile().LastMultilinearPart, "SE");
    EXPECT_NEAR(Tile().LastMultilinearPhase, 1.0f, 0.03f);
    EXPECT_EQ(Tile().StoredInDiscPositionID, "east");
    EXPECT_EQ(tile->transform()->parent(), pivot);

    TurnDisc();
    EXPECT_NEAR(disc->CurrentAngle(), 180.0f, 0.01f);
    ExpectAt({-0.2f, 0, 10});
    EXPECT_FALSE(network->FindInInGameListBytID("SW")->NotAccessible);
    EXPECT_TRUE(network->FindInInGameListBytID("SE")->NotAccessible);
    EXPECT_EQ(Journal(), Lines{});  // the disc's stop checks nothing

    Drag(TileAt(), {-1.5f, 0, 10});  // out to the mouth of the west slot, where the slot ends
    EXPECT_EQ(Tile().LastMultilinearPart, "W");
    EXPECT_FLOAT_EQ(Tile().LastMultilinearPhase, 0.85f);
    EXPECT_EQ(Tile().StoredInDiscPositionID, "");
    EXPECT_EQ(tile->transform()->parent(), tilesParent);
    EXPECT_EQ(Journal(), Lines{});

    Drag(TileAt(), {-2.0f, 0, 10});
    EXPECT_NEAR(Tile().LastMultilinearPhase, 0.5f, 0.01f);
    EXPECT_NEAR(tile->transform()->eulerAngles().z, 180.0f, 0.01f);
    EXPECT_EQ(Journal(), (Lines{"start tile_ok", "finish tile_ok", "start disc_solved", "finish disc_solved"}));

    // No latch of the end signal, but the tile's own signal only on a change.
    ClearJournal();
    Drag(TileAt(), TileAt(), 2, 2);
    EXPECT_EQ(Journal(), (Lines{"start disc_solved", "finish disc_solved"}));
    Drag(TileAt(), {-2.9f, 0, 10});
    EXPECT_EQ(Journal(), (Lines{"start disc_solved", "finish disc_solved", "start tile_wrong", "finish tile_wrong"}));
}

TEST_F(CabinetDiscTest, ATileTakenOutWhereItWentInIsNotTurnedAndSolvesNothing) {
    Drag(TileAt(), {0.2f, 0, 10});
    Drag(TileAt(), {1.5f, 0, 10});  // back to the mouth: on E again, just outside
    EXPECT_EQ(Tile().LastMultilinearPart, "E");
    EXPECT_FLOAT_EQ(Tile().LastMultilinearPhase, 0.85f);
    EXPECT_EQ(Tile().StoredInDiscPositionID, "");
    EXPECT_EQ(tile->transform()->parent(), tilesParent);
    Drag(TileAt(), {-2.0f, 0, 10});  // the only way west is into the slot
    ExpectAt({0.2f, 0, 10});
    Drag(TileAt(), {1.5f, 0, 10});
    Drag(TileAt(), {2.0f, 0, 10});
    ExpectAt({2.0f, 0, 10});
    EXPECT_FALSE(Tile().IsInCorrectPosition);
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(CabinetDiscTest, ATileHalfInTheSlotKeepsTheDiscStill) {
    minigame->SetTileInSlotMustBeAtLeast(0.5f);
    Drag(TileAt(), {0.8f, 0, 10});  // a quarter of the way in
    EXPECT_EQ(Tile().LastMultilinearPart, "SE");
    EXPECT_NEAR(Tile().LastMultilinearPhase, 0.25f, 0.03f);
    TurnDisc();
    EXPECT_FLOAT_EQ(disc->CurrentAngle(), 0.0f);
    EXPECT_FALSE(disc->InInputManagerInfluence());

    Drag(TileAt(), {0.2f, 0, 10});  // all the way in: now it turns
    TurnDisc();
    EXPECT_NEAR(disc->CurrentAngle(), 180.0f, 0.01f);
}

TEST_F(CabinetDiscTest, ATileLeavesTheDiscOnlyWhereItWasLoadedAndNothingEntersWhileTheDiscTurns) {
    Drag(TileAt(), {0.2f, 0, 10});
    TurnDisc();
    const engine::Vector3 inDisc = TileAt();
    Drag(TileAt(), {-2.0f, 0, 10});
    ExpectAt(inDisc);
    EXPECT_EQ(Tile().LastMultilinearPart, "SE");
    EXPECT_EQ(Tile().StoredInDiscPositionID, "east");

    // Held halfway back, the disc stands at no position: both slots are shut.
    pointer.MovePointer(Screen(KnobAt()));
    pointer.PressButton(0);
    Frames(1);
    pointer.MovePointer(Screen({-0.8f, 0.1f, 10}));
    Frames(10);
    EXPECT_TRUE(disc->InInputManagerInfluence());
    EXPECT_TRUE(network->FindInInGameListBytID("SE")->NotAccessible);
    EXPECT_TRUE(network->FindInInGameListBytID("SW")->NotAccessible);
    pointer.ReleaseButton(0);
    Frames(40);
    EXPECT_NEAR(disc->CurrentAngle(), 0.0f, 0.01f);  // snapped back home
    EXPECT_FALSE(network->FindInInGameListBytID("SE")->NotAccessible);
    Drag(TileAt(), {1.5f, 0, 10});
    EXPECT_EQ(Tile().LastMultilinearPart, "E");
}

TEST_F(CabinetDiscTest, LeavingSwitchesEveryColliderOffAndEnteringOnlyThoseThatMayMove) {
    Drag(TileAt(), {0.2f, 0, 10});
    TurnDisc();
    minigame->MinigameExit();
    EXPECT_FALSE(tile->ActionObjectCollider()->enabled());
    EXPECT_FALSE(knob->ActionObjectCollider()->enabled());
    minigame->MinigameEnter();
    EXPECT_FALSE(tile->ActionObjectCollider()->enabled());  // stored at the other position
    EXPECT_TRUE(knob->ActionObjectCollider()->enabled());
}

TEST(CabinetDiscAngles, TheTurnMustBeWithinFiveDegreesOnTheShortWay) {
    struct Case {
        float wanted, actual;
        bool close;
    };
    const Case cases[] = {{180, 184.9f, true}, {180, 185, false}, {180, 175.1f, true}, {0, 359, true},
                          {0, 355, false},     {350, 3, false},   {358, 1, true},      {90, -270, true}};
    for (const Case& c : cases)
        EXPECT_EQ(CH2_CabinetDisc_MG_ActionAnimator::KontrolaUhla(c.wanted, c.actual, 5.0f), c.close) << c.wanted << " " << c.actual;
}

}  // namespace
