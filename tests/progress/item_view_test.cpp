/*
 * Follows an item view from opening to closing and checks that stage, camera angles, view state,
 * events and the cloned model agree at both ends. ShowItem makes the clone, leaves the game stage
 * and enters the item's stage; StopShowItem goes back and keeps the item's last angles for its
 * next opening. The tests run on the Hall and Desk stages of the fixture, and some compare journal
 * lines, which makes the order of these steps part of the contract.
 */
#include <gtest/gtest.h>

#include <functional>

#include "item_view_fixture.h"
#include "progress/inventory/game_view_manager.h"

namespace {

using progress_test::ItemViewTest;
using game::InGameViewEnum;

InGameViewEnum View() { return game::GameViewManager::Instance()->CurrentGameViewState(); }

TEST_F(ItemViewTest, ViewOpensOnTheItemStageAndReturnsToTheStageAndAnglesOfBefore) {
    ASSERT_TRUE(inventory->AddToInventory(key, false, true));
    int started = 0, stopped = 0;
    auto a = inventory->InventoryStartShowItem.Subscribe([&] { ++started; });
    auto b = inventory->InventoryStopShowItem.Subscribe([&] { ++stopped; });
    Turn(50.0f, 12.0f);

    ASSERT_TRUE(inventory->ShowItem(key, false));
    // The copy is created before Hall is left, so its graph is already listening when its stage is
    // entered.
    EXPECT_EQ(TakeJournal(), (Lines{"start created key", "leave Hall", "enter key view", "announce Hall>key view"}));
    EXPECT_EQ(CurrentStage(), "key view");
    EXPECT_FLOAT_EQ(Camera().HorizontalAngle(), 40.0f);
    EXPECT_FLOAT_EQ(Camera().VerticalAngle(), 20.0f);
    EXPECT_EQ(View(), InGameViewEnum::InventoryView);
    ASSERT_NE(inventory->InstanceOfShowingObject(), nullptr);
    EXPECT_EQ(inventory->CurrentlyShowing(), key);
    EXPECT_EQ(inventory->PreviousMainGameStageControl(), hall->control);
    EXPECT_TRUE(inventory->ShowItem(key, false));  // the item already shown: nothing more
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(TakeJournal().empty());

    Turn(70.0f, 25.0f);
    inventory->StopShowItem();
    // The stage has changed back when StopShowItem returns, but the clone is looked for only after
    // a frame has had the chance to destroy it.
    rt.Step(0.02f);
    EXPECT_EQ(TakeJournal(), (Lines{"leave key view", "enter Hall", "announce key view>Hall"}));
    EXPECT_EQ(CurrentStage(), "Hall");
    EXPECT_FLOAT_EQ(Camera().HorizontalAngle(), 50.0f);
    EXPECT_FLOAT_EQ(Camera().VerticalAngle(), 12.0f);
    EXPECT_EQ(View(), InGameViewEnum::GamePlayView);
    EXPECT_EQ(inventory->InstanceOfShowingObject(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("key model(Clone)"), nullptr);
    EXPECT_EQ(inventory->PreviousMainGameStageControl(), nullptr);
    EXPECT_EQ(stopped, 1);
    // One click although ShowItem ran twice: the repeat for the item already shown stayed silent.
    EXPECT_EQ(audio->played, (std::vector<std::string>{"ui_inv_click_S", "ui_inv_leave_S"}));

    ASSERT_TRUE(inventory->ShowItem(key, false));  // reopens where the player left it
    EXPECT_FLOAT_EQ(Camera().HorizontalAngle(), 70.0f);
    EXPECT_FLOAT_EQ(Camera().VerticalAngle(), 25.0f);
}

TEST_F(ItemViewTest, OpeningASecondItemClosesTheFirstAndReturnsToTheNormalStage) {
    inventory->AddToInventory(key, false, true);
    inventory->AddToInventory(lamp, false, true);
    Turn(50.0f, 12.0f);
    ASSERT_TRUE(inventory->ShowItem(key, false));
    Turn(80.0f, 30.0f);
    TakeJournal();
    ASSERT_TRUE(inventory->ShowItem(lamp, false));
    // The switch passes through Hall instead of going from view to view. That way the stored
    // return point stays Hall at 50 degrees and is not replaced by the key's view at 80.
    EXPECT_EQ(TakeJournal(), (Lines{"leave key view", "enter Hall", "announce key view>Hall", "start created lamp",
                                    "leave Hall", "enter lamp view", "announce Hall>lamp view"}));
    EXPECT_FLOAT_EQ(key->TempDefaultHorizontalAngle(), 80.0f);
    EXPECT_EQ(inventory->PreviousMainGameStageControl(), hall->control);
    EXPECT_FLOAT_EQ(inventory->AngleHorizontal(), 50.0f);
    rt.Step(0.02f);
    EXPECT_EQ(engine::GameObject::Find("key model(Clone)"), nullptr);
    EXPECT_NE(engine::GameObject::Find("lamp model(Clone)"), nullptr);
}

TEST_F(ItemViewTest, KeepingTheCameraDataShowsTheItemFromThePlayersView) {
    inventory->AddToInventory(key, false, true);
    Turn(50.0f, 12.0f);
    Camera().SetDistance(3.5f);
    ASSERT_TRUE(inventory->ShowItem(key, true));
    EXPECT_EQ(CurrentStage(), "key view");
    // With true as the second argument the camera keeps 50, 12 and distance 3.5, where false would
    // have set the item's 40 and 20.
    EXPECT_FLOAT_EQ(Camera().HorizontalAngle(), 50.0f);
    EXPECT_FLOAT_EQ(Camera().VerticalAngle(), 12.0f);
    EXPECT_FLOAT_EQ(Camera().Distance(), 3.5f);
}

struct Refusal {
    const char* name;
    std::function<void()> arrange;
};

TEST_F(ItemViewTest, RefusedViewsChangeNothing) {
    // Each entry breaks one precondition of ShowItem; the lambda runs inside the loop, after the
    // key has been added.
    const Refusal cases[] = {
        {"items disabled", [this] { inventory->SetCanShowAndUseItem(false); }},
        {"stage changes disabled", [this] { stages()->SetCanTransitionStage(false); }},
        {"not carried", [this] { inventory->RemoveFromInventory(key); }},
        {"no model", [this] { key->SetObjectPrefab(nullptr); }},
        {"no item stage", [this] { key->SetInitStageControlID(progress_test::MakeID("nothing")); }},
    };
    inventory->AddToInventory(key, false, true);
    auto* model = key->ObjectPrefab();
    auto id = key->InitStageControlID();
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        int started = 0;
        auto sub = inventory->InventoryStartShowItem.Subscribe([&] { ++started; });
        Turn(50.0f, 12.0f);
        EXPECT_FALSE(inventory->ShowItem(key, false));
        rt.Step(0.02f);
        EXPECT_EQ(CurrentStage(), "Hall");
        EXPECT_EQ(View(), InGameViewEnum::GamePlayView);
        EXPECT_EQ(inventory->CurrentlyShowing(), nullptr);
        EXPECT_EQ(inventory->InstanceOfShowingObject(), nullptr);
        EXPECT_EQ(engine::GameObject::Find("key model(Clone)"), nullptr);
        EXPECT_EQ(started, 0);
        // Still the default 40: the camera stood at 50, so a refused call that stored the current
        // angle would show.
        EXPECT_FLOAT_EQ(key->TempDefaultHorizontalAngle(), 40.0f);
        EXPECT_TRUE(audio->played.empty());
        // back to a showable state
        inventory->SetCanShowAndUseItem(true);
        stages()->SetCanTransitionStage(true);
        // Matters after "not carried"; in the other cases the key is still there and the add is
        // refused. The false keeps it silent, so the sound list stays empty for the next case.
        inventory->AddToInventory(key, false, true);
        key->SetObjectPrefab(model);
        key->SetInitStageControlID(id);
    }
    EXPECT_FALSE(inventory->ShowItem(nullptr, false));
}

TEST_F(ItemViewTest, TheViewStaysOpenWhileStageChangesAreDisabled) {
    inventory->AddToInventory(key, false, true);
    ASSERT_TRUE(inventory->ShowItem(key, false));
    stages()->SetCanTransitionStage(false);
    // Closing needs a stage change too. When that is refused, item, clone and stage all stay as
    // they were, and the call can be repeated later.
    inventory->StopShowItem();
    EXPECT_EQ(CurrentStage(), "key view");
    EXPECT_EQ(inventory->CurrentlyShowing(), key);
    EXPECT_NE(inventory->InstanceOfShowingObject(), nullptr);
    // nor can another item be opened over it
    inventory->AddToInventory(lamp, false, true);
    EXPECT_FALSE(inventory->ShowItem(lamp, false));
    EXPECT_EQ(inventory->CurrentlyShowing(), key);
    stages()->SetCanTransitionStage(true);
    inventory->StopShowItem();
    EXPECT_EQ(CurrentStage(), "Hall");
}

TEST_F(ItemViewTest, AnOverriddenReturnStageIsWhereTheViewCloses) {
    inventory->AddToInventory(key, false, true);
    ASSERT_TRUE(inventory->ShowItem(key, false));
    // Replaces both the stage and the angles stored on opening; the view then closes on Desk at 15
    // and 5 instead of Hall.
    inventory->OverridePreviousMainStageControll(desk->control, 15.0f, 5.0f);
    inventory->StopShowItem();
    EXPECT_EQ(CurrentStage(), "Desk");
    EXPECT_FLOAT_EQ(Camera().HorizontalAngle(), 15.0f);
    EXPECT_FLOAT_EQ(Camera().VerticalAngle(), 5.0f);
}

}  // namespace
