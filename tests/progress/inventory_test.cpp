#include <gtest/gtest.h>

#include "engine/rendering/material.h"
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
    for (int i = 0; i < 10; ++i) rt.Step(0.25f);
    EXPECT_EQ(Greyness(), 0.0f);
    inventory->SetCanShowAndUseItem(true);

    hall->stage->DoNotGreyOutItems = false;
    inventory->SetCanShowAndUseItem(false);
    for (int i = 0; i < 4; ++i) rt.Step(0.25f);
    EXPECT_NEAR(Greyness(), 0.5f, 0.13f);
    inventory->SetCanShowAndUseItem(false);  // no change: the fade goes on
    for (int i = 0; i < 5; ++i) rt.Step(0.25f);
    EXPECT_EQ(Greyness(), 1.0f);
    inventory->SetCanShowAndUseItem(true);
    for (int i = 0; i < 9; ++i) rt.Step(0.25f);
    EXPECT_EQ(Greyness(), 0.0f);
}

TEST(InventoryObjectTest, ViewAnglesAreKeptInTheirRange) {
    game::InventoryObject item;
    item.SetTempDefaultHorizontalAngle(400.0f);
    item.SetTempDefaultVerticalAngle(-5.0f);
    EXPECT_FLOAT_EQ(item.TempDefaultHorizontalAngle(), 359.9999f);
    EXPECT_FLOAT_EQ(item.TempDefaultVerticalAngle(), 0.0f);
}

}  // namespace
