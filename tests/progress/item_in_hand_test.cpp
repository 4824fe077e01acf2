/*
 * Exercises dragging a carried item over the scene and dropping it on its place. The fixture links
 * the parts by text: the key names the handler box_lock and the signal key_used, and the lock's
 * graph journals that signal, so a journal line shows that the use arrived. A typical test puts a
 * box for the place into the scene, takes the item in hand, points and steps, then ends the hold
 * through the inventory and checks the result, the journal or the picture.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/graphic.h"
#include "item_view_fixture.h"
#include "progress/inventory/inv_item_place.h"
#include "progress/inventory/item_in_hand_manager.h"

namespace {

class ItemInHandTest : public progress_test::ItemViewTest {
protected:
    void SetUp() override {
        // The layers get their names before the base fixture builds the scene, so a lookup by name
        // during start-up or in Box finds them.
        engine::LayerMask::SetLayerName(9, "InvItemPlace");
        engine::LayerMask::SetLayerName(10, "BlockingColliders");
        ItemViewTest::SetUp();
        rig.actions->SetCanManipulteCamera(false);
        lock = MakeHandler("Lock", "box_lock");
        auto used = Listen<game::CustomSignalEventVerifier>(*lock, "key used");
        used.first->SetCustomSignal("key_used");
        key->SetCorrectUseLogicHandlerID(progress_test::MakeID("box_lock"));
        key->SetCorrectUseCustomSignalValue("key_used");
        inventory->AddToInventory(key, false, true);
        inventory->AddToInventory(lamp, false, true);
    }

    // The handler is inactive while its ID is assigned, so it is switched on with the ID already
    // set. The returned graph is the one the handler holds, which lets a test attach listeners
    // later.
    std::shared_ptr<game::LogicGraph> MakeHandler(const std::string& name, const std::string& id) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        auto* h = go->AddComponent<game::GraphicalLogicHandler>();
        h->SetCompID(progress_test::MakeID(id));
        go->SetActive(true);
        auto g = engine::MakeAsset<game::LogicGraph>(name + " graph");
        h->LogicGraphs().push_back(g);
        return g;
    }

    // A box on a layer at a point on the way from the camera to the hall's centre (t = 1 at the centre).
    engine::GameObject* Box(const char* name, const char* layer, float t) {
        auto* go = engine::GameObject::Create(name);
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        const engine::Vector3 eye = engine::Camera::main()->transform()->position();
        const engine::Vector3 centre = hall->control->transform()->position();
        go->transform()->SetPosition(eye + (centre - eye) * t);
        go->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        return go;
    }
    game::InvItemPlace* Place(const std::shared_ptr<game::InventoryObject>& item) {
        auto* place = Box("Place", "InvItemPlace", 1.0f)->AddComponent<game::InvItemPlace>();
        place->SetItemToPlace(item);
        return place;
    }
    // Returns after two frames with button 0 still pressed; a caller that needs a fresh press next
    // time has to release it.
    void PointAt(engine::Vector3 screen) {
        pointer.MovePointer(screen);
        pointer.PressButton(0);
        rt.Step(0.02f);
        rt.Step(0.02f);
    }
    engine::Vector3 Centre() { return engine::Camera::main()->WorldToScreenPoint(hall->control->transform()->position()); }

    std::shared_ptr<game::LogicGraph> lock;
    engine::ScriptedInputSource& pointer = engine::Input::scripted();
    game::ItemInHandManager* hand() { return game::ItemInHandManager::Instance(); }
};

TEST_F(ItemInHandTest, ADropCountsOnlyOnTheItemsOwnPlaceInClearView) {
    // Each row changes one condition of the first. checkPosition is passed to
    // HandlingItem_StopShow, and used is what that call must return.
    struct Case {
        const char* name;
        bool placeForKey;
        bool blocker;
        bool pointAtPlace;
        bool checkPosition;
        bool used;
    };
    const Case cases[] = {
        {"own place", true, false, true, true, true},
        {"place of another item", false, false, true, true, false},
        {"blocking collider in front", true, true, true, true, false},
        {"beside the place", true, false, false, true, false},
        {"second finger: not counted", true, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* place = Place(c.placeForKey ? key : lamp);
        // At t = 0.5 the blocker lies on the same line from the camera as the place at t = 1, so
        // it comes first.
        engine::GameObject* blocker = c.blocker ? Box("Blocker", "BlockingColliders", 0.5f) : nullptr;
        ASSERT_TRUE(inventory->HandlingItem_Show(key));
        PointAt(c.pointAtPlace ? Centre() : engine::Vector3{10.0f, 10.0f, 0.0f});
        // The flag describes where the pointer is and ignores checkPosition. In the last row it is
        // true, yet ending the hold with false returns false and sends no signal.
        EXPECT_EQ(hand()->HandlingItemCorrectUse(), c.placeForKey && !c.blocker && c.pointAtPlace);
        EXPECT_EQ(inventory->HandlingItem_StopShow(c.checkPosition), c.used);
        EXPECT_EQ(TakeJournal(), c.used ? Lines{"start key used"} : Lines{});
        EXPECT_EQ(inventory->CurrentlyHandling(), nullptr);
        EXPECT_FALSE(hand()->CurrentlyHandling());
        EXPECT_FALSE(hand()->HandlingItemCorrectUse());
        // The cases share one scene: a pressed button or a leftover place for the key would carry
        // over, and the row with another item's place would then find a matching one.
        pointer.ReleaseButton(0);
        rt.Step(0.02f);
        engine::DestroyImmediate(place->gameObject());
        if (blocker) engine::DestroyImmediate(blocker);
    }
}

TEST_F(ItemInHandTest, AUseWithoutAHandlerEndsTheHoldAndReportsTheFlag) {
    key->SetCorrectUseLogicHandlerID(progress_test::MakeID("nobody"));
    Place(key);
    ASSERT_TRUE(inventory->HandlingItem_Show(key));
    PointAt(Centre());
    // True means the item was released over its place, not that a handler received the signal; the
    // empty journal shows that none did.
    EXPECT_TRUE(inventory->HandlingItem_StopShow(true));
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(inventory->HandlingItem_Show(lamp));  // the hold has ended
}

TEST_F(ItemInHandTest, TakingInHandIsRefusedWhileBlocked) {
    inventory->SetCanShowAndUseItem(false);
    EXPECT_FALSE(inventory->HandlingItem_Show(key));
    inventory->SetCanShowAndUseItem(true);
    EXPECT_FALSE(inventory->HandlingItem_Show(nullptr));
    pointer.BeginTouch(1, {100.0f, 100.0f});
    pointer.BeginTouch(2, {300.0f, 100.0f});
    rt.Step(0.02f);
    EXPECT_FALSE(inventory->HandlingItem_Show(key));  // two fingers
    pointer.EndTouch(1, {100.0f, 100.0f});
    pointer.EndTouch(2, {300.0f, 100.0f});
    // Two frames pass after the fingers lift before taking an item is expected to work again.
    rt.Step(0.02f);
    rt.Step(0.02f);
    ASSERT_TRUE(inventory->HandlingItem_Show(key));
    EXPECT_FALSE(inventory->HandlingItem_Show(lamp));  // one item at a time
    EXPECT_EQ(inventory->CurrentlyHandling(), key);
}

TEST_F(ItemInHandTest, ThePictureFollowsTheFingerDimmedUntilOverItsPlace) {
    engine::Image* image = hand()->ItemInHandImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->gameObject()->name(), "ItemInHandImage");
    EXPECT_EQ(image->transform()->parent()->gameObject()->name(), "ItemInHandCanvas");
    rt.Step(0.02f);
    // The picture object exists before anything is taken in hand and is disabled until then.
    EXPECT_FALSE(image->enabled());
    Place(key);
    ASSERT_TRUE(inventory->HandlingItem_Show(key));
    PointAt({1500.0f, 900.0f, 0.0f});
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite, "key.png");
    EXPECT_EQ(image->color(), game::ItemInHandManager::TintInCorrect);
    EXPECT_FLOAT_EQ(image->color().a, 0.625f);
    // The local position is the screen point minus (960, 540): 1500 - 960 = 540 and 900 - 540 =
    // 360.
    EXPECT_EQ(image->transform()->localPosition(), (engine::Vector3{540.0f, 360.0f, 0.0f}));
    EXPECT_EQ(image->GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vector2{288.0f, 288.0f}));
    PointAt(Centre());
    EXPECT_EQ(image->color(), game::ItemInHandManager::TintCorrect);
    inventory->HandlingItem_StopShow(false);
    rt.Step(0.02f);
    EXPECT_FALSE(image->enabled());
}

}  // namespace
