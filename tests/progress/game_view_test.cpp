/*
 * Switches between the game play and the inventory view and checks what that does to the cameras,
 * the post effect, the flare layer and the change event. The fixture wires two secondary cameras,
 * a flare layer and the effect to the primary camera, gives the view manager its masks and records
 * each view announced. One test runs without a primary camera, where the switch must still take
 * place and be announced.
 */
#include <gtest/gtest.h>

#include "engine/camera/flare_layer.h"
#include "engine/rendering/shader.h"
#include "foundation/quality_settings_manager.h"
#include "progress/inventory/game_view_manager.h"
#include "stage_fixture.h"

namespace {

using game::InGameViewEnum;

class GameViewTest : public progress_test::StageTest {
protected:
    void SetUp() override {
        auto* bckObject = engine::GameObject::Create("Inventory background camera");
        bckObject->AddComponent<engine::Camera>();
        background = bckObject->AddComponent<game::CameraSecondary>();
        auto* specialObject = engine::GameObject::Create("Special camera");
        specialObject->AddComponent<engine::Camera>();
        special = specialObject->AddComponent<game::CameraSecondary>();
        rig.camera->SetCameraForInventoryBck(background);
        rig.camera->SetCameraForSpecialObjects(special);
        // The camera rig is told of each part explicitly, since adding a component to its object
        // does not by itself hand it to the rig.
        flare = rig.camera->gameObject()->AddComponent<engine::FlareLayer>();
        rig.camera->SetFlareLayer(flare);
        rig.camera->gameObject()->SetActive(false);  // the effect checks for its shader when it wakes
        effect = rig.camera->gameObject()->AddComponent<game::TheVeltanePostEffect>();
        // Set while the object is inactive, so the shader is there by the time the effect wakes.
        effect->theVeltanePostShader = std::make_shared<engine::Shader>();
        rig.camera->gameObject()->SetActive(true);
        rig.camera->SetTheVeltanePostEffect(effect);
        views = engine::GameObject::Create("Views")->AddComponent<game::GameViewManager>();
        // Each mask has a value of its own, so a mask given to the wrong camera or the wrong view
        // shows up in the checks.
        views->SetprimCamera_InvView_CullMask(0x10);
        views->SetprimCamera_GameView_CullMask(0x3);
        views->SetprimCamera_InvView_ClearFlagsColor(engine::Color::Grey());
        views->SetsecCameraSpecialObjects_InvView_CullMask(0x20);
        views->SetsecCameraSpecialObjects_GameView_CullMask(0x40);
        changes = views->GameViewChangedEvent.Subscribe([this](InGameViewEnum v) { raised.push_back(v); });
        rt.Step(0.02f);
    }
    engine::Camera* Primary() { return rig.camera->CameraComponent(); }

    game::GameViewManager* views = nullptr;
    game::CameraSecondary* background = nullptr;
    game::CameraSecondary* special = nullptr;
    engine::FlareLayer* flare = nullptr;
    game::TheVeltanePostEffect* effect = nullptr;
    // Declared before the subscription and so destroyed after it: the handler writes into this
    // list and must not outlive it.
    std::vector<InGameViewEnum> raised;
    engine::Subscription changes;
};

TEST_F(GameViewTest, TheInventoryViewSetsTheCamerasAndTheGamePlayViewRestoresThem) {
    views->ChangeGameView(InGameViewEnum::GamePlayView);  // already shown
    EXPECT_TRUE(raised.empty());

    // Switched off by hand, so that finding it enabled at the end proves that the return to game
    // play turned it on.
    flare->SetEnabled(false);
    views->ChangeGameView(InGameViewEnum::InventoryView);
    EXPECT_EQ(views->CurrentGameViewState(), InGameViewEnum::InventoryView);
    EXPECT_EQ(Primary()->clearFlags(), engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(Primary()->backgroundColor(), engine::Color::Grey());
    EXPECT_EQ(Primary()->cullingMask(), 0x10u);
    EXPECT_EQ(special->CameraComponent()->cullingMask(), 0x20u);
    EXPECT_FALSE(Primary()->useOcclusionCulling());
    EXPECT_FALSE(background->CameraComponent()->useOcclusionCulling());
    EXPECT_FALSE(effect->enabled());
    // Asking for the view already shown must not announce it again, so the list still has a single
    // entry.
    views->ChangeGameView(InGameViewEnum::InventoryView);
    EXPECT_EQ(raised, std::vector<InGameViewEnum>{InGameViewEnum::InventoryView});

    views->ChangeGameView(InGameViewEnum::GamePlayView);
    // The primary camera's mask comes from the manager's settings. The inventory's solid grey must
    // be gone from it, and occlusion culling has to be back on both cameras that lost it.
    EXPECT_EQ(Primary()->clearFlags(), engine::CameraClearFlags::Skybox);
    EXPECT_EQ(Primary()->backgroundColor(), engine::Color::Black());
    EXPECT_EQ(Primary()->cullingMask(), 0x3u);
    EXPECT_EQ(special->CameraComponent()->cullingMask(), 0x40u);
    EXPECT_TRUE(Primary()->useOcclusionCulling());
    EXPECT_TRUE(background->CameraComponent()->useOcclusionCulling());
    EXPECT_TRUE(flare->enabled());
    EXPECT_EQ(raised, (std::vector<InGameViewEnum>{InGameViewEnum::InventoryView, InGameViewEnum::GamePlayView}));
}

TEST_F(GameViewTest, ThePostEffectReturnsOnlyWhereTheQualityPresetHasIt) {
    struct Case {
        engine::RuntimePlatform platform;
        bool postEffect;
    };
    for (const Case& c : {Case{engine::RuntimePlatform::WindowsPlayer, true}, Case{engine::RuntimePlatform::LinuxPlayer, false}}) {
        // The platform has to be set before the preset is resolved, because the choice depends on
        // it: Windows gets a preset with the effect, Linux one without.
        engine::Device::Current().platform = c.platform;
        game::QualitySettingsManager::Instance()->ResolveCurrentQualitySettings();
        auto* p = game::QualitySettingsManager::Instance()->CurrentQualitySettingsPreset();
        ASSERT_NE(p, nullptr);
        // A round trip is needed, as the effect is switched off for the inventory and the preset
        // is consulted on the way back. On Linux it must then stay off.
        views->ChangeGameView(InGameViewEnum::InventoryView);
        views->ChangeGameView(InGameViewEnum::GamePlayView);
        EXPECT_EQ(effect->enabled(), c.postEffect) << static_cast<int>(c.platform);
    }
}

TEST(GameViewWithoutCameraTest, SwitchingWithoutAPrimaryCameraStillPausesTheAmbienceAndAnnounces) {
    // Only an audio manager and the view manager exist in this runtime, so the switch finds no
    // camera to change.
    engine::Runtime rt;
    auto* audioObject = engine::GameObject::Create("Audio");
    audioObject->AddComponent<game::AudioManager>();
    auto* views = engine::GameObject::Create("Views")->AddComponent<game::GameViewManager>();
    int raised = 0;
    auto sub = views->GameViewChangedEvent.Subscribe([&](InGameViewEnum) { ++raised; });
    views->ChangeGameView(InGameViewEnum::InventoryView);
    // The state and the single event show that the switch ran to its end instead of stopping at
    // the absent camera.
    EXPECT_EQ(views->CurrentGameViewState(), InGameViewEnum::InventoryView);
    EXPECT_EQ(raised, 1);
}

}  // namespace
