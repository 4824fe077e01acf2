// The bust-helm disc, played by finger: an object slid from a rim slot into the disc's radial slot,
// carried round by the disc and slid out into the rim slot it belongs in.

#include <gtest/gtest.h>

#include "engine/objects.h"
#include "foundation/normalized_xy_curve.h"
#include "objects/animator_movable_angular_data.h"
#include "puzzles/ch1/ch1_bust_helm_disc_mg_action_animator.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH1_BustHelmDisc_MG_ActionAnimator;
using logic_test::Lines;

const engine::Vector3 kCentre{0, 0, 10};
const engine::Vector3 kEast{1, 0, 10};
const engine::Vector3 kWest{-1, 0, 10};

// The disc turns about z at the centre from 0 (its slot points east) to 180 degrees (west), by a knob
// above the centre. Rim slot "east" holds the helm, which belongs in the empty rim slot "west".
class BustHelmDiscTest : public puzzles_test::TouchFixture {
protected:
    BustHelmDiscTest() {
        {
            engine::BuildScope scope;
            ProbeSignals({"helm_solved"});
            auto discData = engine::MakeAsset<game::AnimatorMovableAngularData>("disc tuning");
            discData->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
            discData->SetSnapSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
            discData->SetMinimalMovement(0.001f);
            discData->SetMinimalSnappingMovement(0.001f);
            auto slideData = engine::MakeAsset<game::AnimatorMovableSimpleData>("slide tuning");
            slideData->SetSpeed(game::NormalizedXYCurve(1.0f, 10.0f));
            slideData->SetSnapSpeed(game::NormalizedXYCurve(1.0f, 10.0f));
            slideData->SetMinimalMovement(0.001f);
            slideData->SetMinimalSnappingMovement(0.001f);

            tiles = engine::GameObject::Create("tiles")->transform();
            pivot = engine::GameObject::Create("disc")->transform();
            pivot->SetPosition(kCentre);
            knob = MakePiece("knob", {0, 0.8f, 10}, 0.2f, pivot);
            disc = ObjectWith<game::ActionAnimatorTriggerMovableAngular>("discTurn");
            disc->SetAnimationPivot(pivot);
            disc->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
            disc->SetAnimatedActionObject(knob);
            disc->SetAnimatorData_MovableAngular(discData);
            disc->SetAnimatorData_MovableSimple(discData);
            disc->SetEndAngle(180.0f);
            disc->SetSnaps({Range(0.0f, 0.5f, 0.0f), Range(1.0f, 0.0f, 0.5f)});

            auto* slideStart = engine::GameObject::Create("slideStart", pivot)->transform();
            auto* slideEnd = engine::GameObject::Create("slideEnd", pivot)->transform();
            slideEnd->SetLocalPosition({1, 0, 0});
            slide = ObjectWith<game::ActionAnimatorTriggerMovableLinear>("slide");
            slide->SetStartObject(slideStart);
            slide->SetEndObject(slideEnd);
            slide->SetAnimatorData_MovableSimple(slideData);
            slide->SetInitObjectPositionOnStartUp(false);
            slide->SetSnaps({Range(0.0f, 0.5f, 0.0f), Range(1.0f, 0.0f, 0.5f)});
            slide->SetOrdinaryTriggers({Range(0.0f, 0.1f, 0.0f), Range(1.0f, 0.0f, 0.1f)});

            helm = MakePiece("helm", kEast, 0.2f, tiles);
            minigame = ObjectWith<CH1_BustHelmDisc_MG_ActionAnimator>("bustHelm");
            minigame->SetMgEndLogicHandlerID(handler->CompID());
            minigame->SetMgEndSignalValue("helm_solved");
            minigame->SetDiscAnimator(disc);
            minigame->SetDiscSlotAnimator(slide);
            minigame->SetDiscSlotTriggerStartPhase(Range(0.0f, 0.1f, 0.0f));
            minigame->SetDiscSlotTriggerEndPhase(Range(1.0f, 0.0f, 0.1f));
            minigame->SetDiscActionObject(knob);
            minigame->SetDiscRoot(pivot);
            minigame->SetTilesRoot(tiles);
            minigame->SetOutskirtSlots({{Range(0.0f, 0.02f, 0.0f), helm, nullptr}, {Range(1.0f, 0.0f, 0.02f), nullptr, helm}});
            for (game::ActionObject* piece : {knob, helm}) piece->RecieverAnimators().emplace_back(minigame);
        }
        Frames(1);
        minigame->MinigameEnter();
    }

    // A second object, resting in the west rim slot.
    game::ActionObject* AddShield() {
        game::ActionObject* shield = MakePiece("shield", kWest, 0.2f, tiles);
        shield->RecieverAnimators().emplace_back(minigame);
        minigame->OutskirtSlots()[1].ActionObjectInSlot = shield;
        return shield;
    }
    void TurnDisc() {
        DragPath({knob->transform()->position(), {-0.8f, 0.1f, 10}, {0, -0.8f, 10}});
        Frames(30);  // the snap home
    }
    game::ActionObject* InSlot(int i) { return minigame->OutskirtSlots()[static_cast<std::size_t>(i)].ActionObjectInSlot.get(); }
    static void ExpectAt(const game::ActionObject* piece, engine::Vector3 at) {
        EXPECT_NEAR(piece->transform()->position().x, at.x, 0.02f) << piece->name();
        EXPECT_NEAR(piece->transform()->position().y, at.y, 0.02f) << piece->name();
    }

    engine::Transform* tiles = nullptr;
    engine::Transform* pivot = nullptr;
    game::ActionObject* knob = nullptr;
    game::ActionObject* helm = nullptr;
    game::ActionAnimatorTriggerMovableAngular* disc = nullptr;
    game::ActionAnimatorTriggerMovableLinear* slide = nullptr;
    CH1_BustHelmDisc_MG_ActionAnimator* minigame = nullptr;
};

TEST_F(BustHelmDiscTest, TheHelmCarriedRoundToTheWestSlotSolvesThePuzzle) {
    Drag(kEast, kCentre);
    EXPECT_EQ(minigame->ActionObjectInDiscSlot(), helm);
    EXPECT_EQ(InSlot(0), nullptr);
    EXPECT_EQ(helm->transform()->parent(), pivot);
    TurnDisc();
    EXPECT_NEAR(disc->CurrentAngle(), 180.0f, 0.01f);
    ExpectAt(helm, kCentre);
    EXPECT_EQ(Journal(), Lines{});

    Drag(kCentre, kWest);
    EXPECT_EQ(InSlot(1), helm);
    EXPECT_EQ(minigame->ActionObjectInDiscSlot(), nullptr);
    EXPECT_EQ(helm->transform()->parent(), tiles);
    ExpectAt(helm, kWest);
    EXPECT_EQ(Journal(), (Lines{"start helm_solved", "finish helm_solved"}));
}

TEST_F(BustHelmDiscTest, TheHelmPutBackWhereItCameFromSolvesNothing) {
    Drag(kEast, kCentre);
    Drag(kCentre, kEast);
    EXPECT_EQ(InSlot(0), helm);  // a slot that must stay empty is wrong while it holds anything
    ExpectAt(helm, kEast);
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(BustHelmDiscTest, AReleaseBetweenTheTwoTriggerRangesMovesTheHelmNowhere) {
    Drag(kEast, {0.6f, 0, 10}, 20, 0);  // let go between the triggers: the slide snaps back to the rim
    Frames(30);
    EXPECT_EQ(InSlot(0), helm);
    EXPECT_EQ(minigame->ActionObjectInDiscSlot(), nullptr);
    EXPECT_EQ(helm->transform()->parent(), tiles);
    ExpectAt(helm, kEast);
    EXPECT_FALSE(slide->InInputManagerInfluence());
}

TEST_F(BustHelmDiscTest, NothingSlidesWhenBothHoldAnObjectOrTheRimObjectsSlotDoesNotFace) {
    game::ActionObject* shield = AddShield();
    Drag(kWest, kCentre);  // the west slot does not face the radial slot
    ExpectAt(shield, kWest);
    EXPECT_FALSE(slide->InInputManagerInfluence());

    Drag(kEast, kCentre);
    TurnDisc();  // now facing the west slot, which holds the shield, with the helm in the disc
    for (game::ActionObject* piece : {shield, helm}) {
        const engine::Vector3 at = piece->transform()->position();
        Drag(at, {-0.5f, 0.5f, 10});
        ExpectAt(piece, at);
    }
    EXPECT_EQ(InSlot(1), shield);
    EXPECT_EQ(minigame->ActionObjectInDiscSlot(), helm);
}

TEST_F(BustHelmDiscTest, TheDiscStaysWhileTheSlideMovesAndNothingSlidesWhileTheDiscMoves) {
    // Let the helm go between the triggers and grab the knob while the slide snaps.
    Press(kEast);
    Glide(kEast, {0.6f, 0, 10}, 20);
    Lift();
    ASSERT_TRUE(slide->ActionObjectMoving());
    const engine::Vector3 knobAt = knob->transform()->position();
    Press(knobAt);
    Glide(knobAt, {-0.8f, 0.1f, 10}, 15);
    EXPECT_FLOAT_EQ(disc->CurrentAngle(), 0.0f);
    EXPECT_FALSE(disc->InInputManagerInfluence());
    Lift();
    Frames(30);

    // Let the disc go a quarter round and grab the helm while the disc snaps back.
    Press(knobAt);
    Glide(knobAt, {-0.8f, 0.1f, 10}, 15);
    Lift();
    ASSERT_TRUE(disc->ActionObjectMoving());
    Press(kEast);
    Glide(kEast, kCentre, 5);
    ExpectAt(helm, kEast);
    EXPECT_FALSE(slide->InInputManagerInfluence());
    Lift();
}

TEST_F(BustHelmDiscTest, ADestroyedMinigameNoLongerHearsTheSlide) {
    Drag(kEast, kCentre);
    ASSERT_EQ(helm->transform()->parent(), pivot);
    engine::DestroyImmediate(minigame->gameObject());
    slide->SetCurrentDistanceByPhase(1.0f);
    slide->InitActionAnimation(helm->transform()->position(), helm);
    slide->FinishingActionAnimation(helm);  // at the rim: its ordinary trigger fires to nobody
    Frames(2);
    EXPECT_EQ(helm->transform()->parent(), pivot);
}

}  // namespace
