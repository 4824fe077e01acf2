/*
 * Checks how the inventory manager adds, removes and swaps items, greys its UI while items are
 * switched off, and opens and parks its announcement panel, and how item view angles are filled in
 * and limited. InventoryTest sets up one stage and one manager before start-up; the tests that
 * bring their own Runtime wire the scene by hand and switch the inventory object on last. Fades
 * and panel animations advance through rt.Step, so the number of steps times the step length
 * decides what an expectation sees.
 */
#include <gtest/gtest.h>

#include "engine/rendering/material.h"
#include "frontend/texts/localisation_key.h"
#include "frontend/texts/localisation_manager.h"
#include "frontend/texts/ui_setter_language.h"
#include "engine/ui/graphic.h"
#include "panel_controller.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/inventory/inventory_object.h"
#include "stage_fixture.h"

namespace {

class InventoryTest : public progress_test::StageTest {
protected:
    void SetUp() override {
        inventory = engine::GameObject::Create("Inventory")->AddComponent<game::InventoryManager>();
        inventory->UIWithGreyScale = grey;
        hall = &AddStage("Hall");
        stages()->SetStartingStageControl(hall->control);
        StartUp();
    }
    float Greyness() const { return grey->GetFloat("_Greyness"); }

    game::InventoryManager* inventory = nullptr;
    std::shared_ptr<engine::Material> grey = std::make_shared<engine::Material>();
    progress_test::StageRig* hall = nullptr;
};

TEST_F(InventoryTest, SwitchingItemsOffGreysOnlyInStagesThatGreyItems) {
    hall->stage->DoNotGreyOutItems = true;  // the default of a new stage
    inventory->SetCanShowAndUseItem(false);
    EXPECT_FALSE(inventory->CanShowAndUseItem());
    // 2.5 seconds pass, longer than the whole fade measured below, so a fade started by mistake
    // would have left 0.
    for (int i = 0; i < 10; ++i) rt.Step(0.25f);
    EXPECT_EQ(Greyness(), 0.0f);
    inventory->SetCanShowAndUseItem(true);

    hall->stage->DoNotGreyOutItems = false;
    inventory->SetCanShowAndUseItem(false);
    for (int i = 0; i < 4; ++i) rt.Step(0.25f);
    // Four steps make 1 second, half of a fade of about 2 seconds. The tolerance of 0.13 leaves
    // room for one step of 0.25 seconds, which is worth 0.125.
    EXPECT_NEAR(Greyness(), 0.5f, 0.13f);
    inventory->SetCanShowAndUseItem(false);  // no change: the fade goes on
    // The two rounds add up to 2.25 seconds, enough to finish. Had the second call restarted the
    // fade from 0, these 1.25 seconds would have brought it to about 0.63.
    for (int i = 0; i < 5; ++i) rt.Step(0.25f);
    EXPECT_EQ(Greyness(), 1.0f);
    inventory->SetCanShowAndUseItem(true);
    for (int i = 0; i < 9; ++i) rt.Step(0.25f);
    EXPECT_EQ(Greyness(), 0.0f);
}

TEST_F(InventoryTest, ItemsAreAddedRemovedAndSwappedByTheirRules) {
    auto key = engine::MakeAsset<game::InventoryObject>("key");
    auto lamp = engine::MakeAsset<game::InventoryObject>("lamp");
    auto stranger = engine::MakeAsset<game::InventoryObject>("stranger");
    inventory->SetAvailableItems({key, lamp});
    int changes = 0;
    auto sub = inventory->InventoryChanged.Subscribe([&] { ++changes; });
    EXPECT_FALSE(inventory->AddToInventory(nullptr, true, true));
    EXPECT_FALSE(inventory->AddToInventory(stranger, true, true));
    EXPECT_TRUE(inventory->AddToInventory(key, true, true));
    EXPECT_FALSE(inventory->AddToInventory(key, true, true));
    EXPECT_EQ(audio->played, std::vector<std::string>{"ui_item_take_S"});
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(inventory->SwapCurrentItemForAnotherItem(key, stranger, true, false));
    EXPECT_FALSE(inventory->SwapCurrentItemForAnotherItem(lamp, key, true, false));  // lamp is not carried
    // The count went from 1 to 2 although both swaps returned false, so InventoryChanged does not
    // prove that the contents differ; a listener has to read CurrentItems.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(inventory->SwapCurrentItemForAnotherItem(key, lamp, false, false));
    EXPECT_EQ(inventory->CurrentItems(), std::vector<std::shared_ptr<game::InventoryObject>>{lamp});
    EXPECT_EQ(audio->played.size(), 1u);  // no panel: no sound
    EXPECT_FALSE(inventory->RemoveFromInventory(key));
    EXPECT_TRUE(inventory->RemoveFromInventory(lamp));
    EXPECT_TRUE(inventory->CurrentItems().empty());
    EXPECT_EQ(changes, 5);
}

TEST_F(InventoryTest, SlotsHoldExactlyTheirItemsThroughAddRemoveAndSwap) {
    auto a = engine::MakeAsset<game::InventoryObject>("a");
    auto b = engine::MakeAsset<game::InventoryObject>("b");
    auto c = engine::MakeAsset<game::InventoryObject>("c");
    auto d = engine::MakeAsset<game::InventoryObject>("d");
    inventory->SetAvailableItems({a, b, c, d});
    using Items = std::vector<std::shared_ptr<game::InventoryObject>>;
    for (const auto& item : {a, b, c}) inventory->AddToInventory(item, false, true);
    EXPECT_EQ(inventory->CurrentItems(), (Items{a, b, c}));
    inventory->SwapCurrentItemForAnotherItem(b, d, false, false);  // same slot
    EXPECT_EQ(inventory->CurrentItems(), (Items{a, d, c}));
    inventory->RemoveFromInventory(a);  // later items move down
    EXPECT_EQ(inventory->CurrentItems(), (Items{d, c}));
    // swapping in an item carried already moves it into the slot: never one item in two slots
    EXPECT_TRUE(inventory->SwapCurrentItemForAnotherItem(c, d, false, false));
    // Slot 0 held d and slot 1 held c. d takes the slot of c and its old slot closes, so the list
    // shrinks from two items to one and the call still succeeds.
    EXPECT_EQ(inventory->CurrentItems(), (Items{d}));
    inventory->AddToInventory(a, false, true);
    EXPECT_TRUE(inventory->SwapCurrentItemForAnotherItem(a, d, false, false));
    EXPECT_EQ(inventory->CurrentItems(), (Items{d}));
    // Swapping an item for itself is the edge of the same rule: clearing the other slot that holds
    // d must spare the slot being filled, or the list would end up empty.
    EXPECT_TRUE(inventory->SwapCurrentItemForAnotherItem(d, d, false, false));
    EXPECT_EQ(inventory->CurrentItems(), (Items{d}));
}

TEST(InventoryItemViewTest, ItemsOpenAtTheDefaultAnglesOfTheirOwnStage) {
    engine::Runtime rt;
    auto stage = engine::MakeAsset<game::Stage>("Key view");
    // The angles 40 and 20 are set on the stage of the prefab; the item receives them when the
    // inventory is switched on, without being shown.
    stage->SetCameraConstraint(camera_test::FreeConstraint(40.0f, 20.0f));
    auto* model = engine::GameObject::Create("Key model");
    model->AddComponent<game::StageControl>()->SetControledStage(stage);
    auto key = engine::MakeAsset<game::InventoryObject>("key");
    key->SetObjectPrefab(model);
    auto* go = engine::GameObject::Create("Inventory");
    go->SetActive(false);
    go->AddComponent<game::InventoryManager>()->SetAvailableItems({key});
    go->SetActive(true);
    EXPECT_FLOAT_EQ(key->TempDefaultHorizontalAngle(), 40.0f);
    EXPECT_FLOAT_EQ(key->TempDefaultVerticalAngle(), 20.0f);
}

TEST(InventoryPanelTest, AnnouncementOpensWithItsTextAndIsParkedOnceClosed) {
    engine::Runtime rt;
    auto* texts = engine::GameObject::Create("Texts")->AddComponent<game::LocalisationManager>();
    ASSERT_TRUE(texts->LanguagePackLoad("EN"));
    auto* canvas = engine::GameObject::Create("Canvas");
    auto* parking = engine::GameObject::Create("Parking");
    engine::Animator* panel = progress_test::PanelObject("Announcement", "ChangeState", canvas->transform());
    panel->gameObject()->SetActive(true);
    auto* label = panel->gameObject()->AddComponent<engine::Text>();
    auto* setter = panel->gameObject()->AddComponent<game::UISetterLanguage>();
    auto* go = engine::GameObject::Create("Inventory");
    // The manager parks the panel when it is switched on, so panel, text and parking parent are
    // assigned while it is still inactive.
    go->SetActive(false);
    auto* inventory = go->AddComponent<game::InventoryManager>();
    inventory->SetPanelAnimator(panel);
    inventory->SetUIText(setter);
    inventory->SetOutOfRenderPanel(parking->transform());
    go->SetActive(true);
    EXPECT_EQ(panel->transform()->parent(), parking->transform());  // parked at start

    auto key = engine::MakeAsset<game::LocalisationKey>("key");
    inventory->showText(key);  // an empty key shows nothing
    EXPECT_FALSE(panel->GetBool("ChangeState"));
    key->SetLocalKey("NewGame");
    inventory->showText(key);
    EXPECT_EQ(panel->transform()->parent(), canvas->transform());
    EXPECT_EQ(label->text(), "New game");
    // The length is that of the resolved text, not of the key: "New game" has 8 characters,
    // NewGame has 7.
    EXPECT_FLOAT_EQ(inventory->GetCurrentLengthOfText(), 8.0f);
    for (int i = 0; i < 6; ++i) rt.Step(0.05f);
    ASSERT_TRUE(inventory->panelInOpenedState());
    inventory->hideText();
    for (int i = 0; i < 8; ++i) rt.Step(0.05f);
    EXPECT_EQ(panel->transform()->parent(), parking->transform());
    // Parking moves the panel to another parent and leaves its own active flag set.
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

TEST(InventoryObjectTest, ViewAnglesAreKeptInTheirRange) {
    game::InventoryObject item;
    item.SetTempDefaultHorizontalAngle(400.0f);
    item.SetTempDefaultVerticalAngle(-5.0f);
    // Angles out of range are clamped, not wrapped: 400 becomes the upper limit just below 360,
    // not 40, and -5 becomes 0, not 355.
    EXPECT_FLOAT_EQ(item.TempDefaultHorizontalAngle(), 359.9999f);
    EXPECT_FLOAT_EQ(item.TempDefaultVerticalAngle(), 0.0f);
}

}  // namespace
