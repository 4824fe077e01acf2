/*
 * Checks the inventory's interface parts against a real inventory: item slots, the back panel and
 * the item name label. The inventory announces changes and the parts follow, so tests change it
 * directly or act on a slot, then read pictures, parents and animator flags. Hidden parts are
 * often moved under a parking object instead of being switched off, which is why many checks
 * compare parents. Drags depend on pointer input and frame time, so those tests step frames
 * between an action and its check.
 */
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "frontend/panels/base_animation_ui.h"
#include "frontend/texts/localisation_key.h"
#include "frontend/texts/ui_setter_language.h"
#include "item_view_fixture.h"
#include "panel_controller.h"
#include "progress/inventory/ui_inventory_back_panel.h"
#include "progress/inventory/ui_inventory_item_name.h"
#include "progress/inventory/ui_inventory_slot.h"

namespace {

// Gathers the parts of one slot that the tests look at. These are plain pointers to objects in the
// scene; the rig owns none of them.
struct SlotRig {
    game::UIInventorySlot* slot = nullptr;
    engine::Image* image = nullptr;
    engine::GameObject* plus = nullptr;
    engine::Transform* offset = nullptr;
    engine::Animator* panel = nullptr;
};

// Three slots made before the chapter starts; the key is carried from the start.
class InventoryScreenTest : public progress_test::ItemViewTest {
protected:
    void BeforeStartUp() override {
        parking = engine::GameObject::Create("Parking");
        auto* bar = engine::GameObject::Create("Bar");
        // Created in index order, so slots[i] is the slot with inventory index i, which the other
        // helpers count on.
        for (int i = 0; i < 3; ++i) slots.push_back(MakeSlot(i, bar->transform()));
        inventory->AddToInventory(key, false, true);
        key->SetLocalizationKey(engine::MakeAsset<game::LocalisationKey>("key name"));
        // The same key object is changed after it was handed to the item; sharing it means the
        // item sees the text key as well.
        key->LocalizationKey()->SetLocalKey("Continue");
    }

    SlotRig MakeSlot(int index, engine::Transform* parent) {
        SlotRig r;
        // The name string is a temporary, which lives until this call has returned.
        r.panel = progress_test::PanelObject(("Slot " + std::to_string(index)).c_str(), "ChangeState", parent);
        engine::GameObject* go = r.panel->gameObject();
        go->AddComponent<engine::RectTransform>();
        r.image = engine::GameObject::Create("Picture", go->transform())->AddComponent<engine::Image>();
        r.plus = engine::GameObject::Create("Plus", go->transform());
        r.offset = engine::GameObject::Create("Offset", go->transform())->transform();
        auto* showHide = go->AddComponent<game::BaseAnimationUI>();
        showHide->SetPanelAnimator(r.panel);
        // The panel and the slot get the same parking object, so a closed slot and a hidden plus
        // sign both end up under it.
        showHide->SetOutOfRenderPanel(parking->transform());
        r.slot = go->AddComponent<game::UIInventorySlot>();
        r.slot->SetInventorySlotIndex(index);
        r.slot->SlotImage = r.image;
        r.slot->PlusSignRoot = r.plus;
        r.slot->SlotOffsetRoot = r.offset;
        r.slot->ShowHideAnimator = showHide;
        r.slot->outOfRenderPanel = parking->transform();
        // Switched on last, when the index, picture, plus sign, offset and animator are all
        // assigned.
        go->SetActive(true);
        return r;
    }

    std::vector<std::string> Pictures() {
        std::vector<std::string> out;
        // An empty slot shows as "-" because its image is disabled, whatever sprite name the image
        // may still hold.
        for (const SlotRig& r : slots) out.push_back(r.image->enabled() ? r.image->sprite : "-");
        return out;
    }
    // Goes by the parent, not by an active flag: a plus sign counts as hidden when it is parked.
    bool PlusShown(int i) { return slots[static_cast<std::size_t>(i)].plus->transform()->parent() != parking->transform(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(0.05f);
    }

    engine::GameObject* parking = nullptr;
    std::vector<SlotRig> slots;
    engine::ScriptedInputSource& pointer = engine::Input::scripted();
};

TEST_F(InventoryScreenTest, SlotsShowTheCarriedItemsInOrderFromTheEndOfLoading) {
    // The key was added before start-up and no change has been made since, so the slots must have
    // picked up the existing contents by themselves.
    EXPECT_EQ(Pictures(), (std::vector<std::string>{"key.png", "-", "-"}));
    EXPECT_EQ(slots[0].image->color(), engine::Color::White());
    EXPECT_EQ(slots[1].image->color(), engine::Color::Clear());
    EXPECT_TRUE(slots[0].panel->GetBool("ChangeState"));
    EXPECT_FALSE(slots[1].panel->GetBool("ChangeState"));

    auto coin = MakeItem("coin", 0.0f, 0.0f);
    // An incomplete item is what makes a slot show its plus sign, checked at the end when the coin
    // reaches slot 0.
    coin->SetNotCompleteFlag(true);
    inventory->SetAvailableItems({key, lamp, coin});
    struct Step {
        std::function<void()> change;
        std::vector<std::string> pictures;
    };
    // Each step starts from the last one's result. In the third, the lamp is swapped for a key
    // that is already carried: the lamp goes, no second key appears, and the coin moves up. In the
    // fifth, the lamp is not carried, so it takes the coin's place.
    const Step steps[] = {
        {[&] { inventory->AddToInventory(lamp, false, true); }, {"key.png", "lamp.png", "-"}},
        {[&] { inventory->AddToInventory(coin, false, true); }, {"key.png", "lamp.png", "coin.png"}},
        {[&] { inventory->SwapCurrentItemForAnotherItem(lamp, key, false, false); }, {"key.png", "coin.png", "-"}},
        {[&] { inventory->RemoveFromInventory(key); }, {"coin.png", "-", "-"}},
        {[&] { inventory->SwapCurrentItemForAnotherItem(coin, lamp, false, false); }, {"lamp.png", "-", "-"}},
    };
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(Pictures(), s.pictures);
    }
    inventory->SwapCurrentItemForAnotherItem(lamp, coin, false, false);
    EXPECT_TRUE(PlusShown(0));
    EXPECT_FALSE(PlusShown(1));
    // Six frames are 0.3 s, time for the closing animation; the emptied slot is parked after it,
    // not at the moment its item leaves.
    Frames(6);
    EXPECT_EQ(slots[1].panel->transform()->parent(), parking->transform());  // closed and parked
    EXPECT_NE(slots[0].panel->transform()->parent(), parking->transform());
}

TEST_F(InventoryScreenTest, ATapOpensTheItemViewAndTheBackButtonClosesIt) {
    auto* backObject = engine::GameObject::Create("Back panel");
    auto* back = engine::GameObject::Create("Back", backObject->transform());
    auto* menu = engine::GameObject::Create("Menu", backObject->transform());
    auto* panel = backObject->AddComponent<game::UIInventoryBackPanel>();
    // The buttons are filled in before the next frame runs, and the checks come after that frame.
    panel->backButton = back->transform();
    panel->mainMenuButton = menu->transform();
    auto* labelObject = engine::GameObject::Create("Item name");
    // Kept inactive until the label's setter and parking object are known.
    labelObject->SetActive(false);
    labelObject->AddComponent<engine::Text>();
    auto* name = labelObject->AddComponent<game::UIInventoryItemName>();
    auto* setter = labelObject->AddComponent<game::UISetterLanguage>();
    name->InvItemNameSetter = setter;
    name->outOfRenderPanel = parking->transform();
    labelObject->SetActive(true);
    Frames(1);
    EXPECT_FALSE(back->activeSelf());
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_EQ(labelObject->transform()->parent(), parking->transform());

    auto other = engine::MakeAsset<game::LocalisationKey>("other");
    inventory->SetNewInventoryItemName(other);  // outside the item view: unchanged
    // Sending a name is not enough: the label takes it while an item view is open and ignores it
    // otherwise.
    EXPECT_NE(setter->localKey, other);
    slots[1].slot->ClickOnSlot();  // empty slot
    EXPECT_EQ(inventory->CurrentlyShowing(), nullptr);
    slots[0].slot->ClickOnSlot();
    EXPECT_EQ(inventory->CurrentlyShowing(), key);
    EXPECT_TRUE(back->activeSelf());
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(setter->localKey, key->LocalizationKey());
    // A null parent is the top of the scene, where the label was created, so this means it has
    // been taken out of parking.
    EXPECT_EQ(labelObject->transform()->parent(), nullptr);
    inventory->SetNewInventoryItemName(other);  // combining inside the view renames the label
    EXPECT_EQ(setter->localKey, other);

    // The button has no link to the slot or the panel that opened the view; its press closes
    // whatever item is being shown.
    engine::GameObject::Create("Back button")->AddComponent<game::UIInventoryBackButton>()->BackButtonPress();
    EXPECT_EQ(inventory->CurrentlyShowing(), nullptr);
    EXPECT_EQ(CurrentStage(), "Hall");
    EXPECT_FALSE(back->activeSelf());
    EXPECT_EQ(labelObject->transform()->parent(), parking->transform());
    // A different switch from the one above: this hides the whole panel object with both buttons,
    // while opening and closing a view just exchanges the two.
    inventory->DeActivateBackPanel();
    EXPECT_FALSE(backObject->activeSelf());
    inventory->ActivateBackPanel();
    EXPECT_TRUE(backObject->activeSelf());
}

TEST_F(InventoryScreenTest, ADragTakesTheItemInHandAndTheSlotSlidesBackAfterTheRelease) {
    slots[2].slot->DragStartOnSlot();  // empty: nothing in hand
    EXPECT_EQ(inventory->CurrentlyHandling(), nullptr);
    pointer.MovePointer({480.0f, 300.0f, 0.0f});
    pointer.PressButton(0);
    Frames(1);
    slots[0].slot->DragStartOnSlot();
    EXPECT_TRUE(slots[0].slot->ItemInHand);
    EXPECT_EQ(inventory->CurrentlyHandling(), key);
    // The slot's picture is hidden while its item is in hand and returns on release, so the item
    // is not seen in two places.
    EXPECT_FALSE(slots[0].image->enabled());
    Frames(1);
    EXPECT_FLOAT_EQ(slots[0].offset->localPosition().x, 10.0f);  // half-way to the screen's middle
    pointer.MovePointer({1500.0f, 300.0f, 0.0f});
    Frames(1);
    // The shift grows with the pointer's x and stops at 20. With the middle at 960, 480 gives 20 x
    // 480/960 = 10, while 1500 would give about 31 without the limit.
    EXPECT_FLOAT_EQ(slots[0].offset->localPosition().x, 20.0f);

    slots[0].slot->DragEndOnSlot(true);
    EXPECT_FALSE(slots[0].slot->ItemInHand);
    EXPECT_EQ(inventory->CurrentlyHandling(), nullptr);
    EXPECT_TRUE(slots[0].image->enabled());
    // 0.1 s after the release the slot is still on its way back; after four more frames, 0.3 s in
    // all, it is home.
    Frames(2);
    EXPECT_GT(slots[0].offset->localPosition().x, 0.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(slots[0].offset->localPosition().x, 0.0f);
}

TEST_F(InventoryScreenTest, ASecondFingerReleasesTheItemUnused) {
    slots[0].slot->DragStartOnSlot();
    ASSERT_TRUE(slots[0].slot->ItemInHand);
    pointer.BeginTouch(1, {100.0f, 100.0f});
    // Both touches begin before the same frame, so that one frame sees two fingers down and must
    // end the hold without any DragEndOnSlot call.
    pointer.BeginTouch(2, {400.0f, 100.0f});
    Frames(1);
    EXPECT_FALSE(slots[0].slot->ItemInHand);
    EXPECT_EQ(inventory->CurrentlyHandling(), nullptr);
}

TEST_F(InventoryScreenTest, ARefreshThatTakesTheSlotsItemAwayEndsTheHold) {
    slots[0].slot->DragStartOnSlot();
    ASSERT_TRUE(slots[0].slot->ItemInHand);
    inventory->RefreshInventoryUI();  // same item: the hold goes on
    EXPECT_TRUE(slots[0].slot->ItemInHand);
    EXPECT_FALSE(slots[0].image->enabled());
    // The item in hand leaves the inventory, so the slot has to let go by itself; otherwise the
    // inventory would go on handling an item that is no longer carried.
    inventory->RemoveFromInventory(key);
    EXPECT_FALSE(slots[0].slot->ItemInHand);
    EXPECT_EQ(inventory->CurrentlyHandling(), nullptr);
    // With the key gone the inventory is empty, so the lamp lands in slot 0, the very slot whose
    // hold was cut short.
    inventory->AddToInventory(lamp, false, true);
    slots[0].slot->DragStartOnSlot();  // later drags are not refused
    EXPECT_EQ(inventory->CurrentlyHandling(), lamp);
}

TEST_F(InventoryScreenTest, SlotsAreInterfaceZones) {
    int zones = 0;
    // Each comparison adds 1 for a match and 0 otherwise, so zones of other kinds do not disturb
    // the count. Three slots must give three zones.
    for (const auto& zone : rig.input->GameZones()) zones += zone.Zone == game::GameZoneType::InventorySlot;
    EXPECT_EQ(zones, 3);
}

}  // namespace
