/*
 * Checks the first screens of the game: the expansion file and permission check, the splash
 * screen, the loading bar and the turning clouds. Headless platform services stand in for the
 * device, and tests set their fields before the component wakes to decide what it will be told.
 * Time passes only through Step, so waits and fades are checked at exact moments.
 */
#include <gtest/gtest.h>

#include "engine/objects.h"
#include "engine/scene.h"
#include "frontend/startup/download_obb_v2.h"
#include "frontend/startup/introduction_clouds_and_ambient.h"
#include "frontend/startup/loading_scene_load_state_implementator.h"
#include "frontend/startup/splash_screen_conroller.h"
#include "platform/device_services.h"
#include "support/log_capture.h"

namespace {

using Waiting = game::DownloadObbV2::WaitingForEnum;

// Installs the fixture's own services for the platform calls and builds the component that decides
// whether to load the next scene, show a notice or quit.
class FirstScene : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetPermissions(&permissions);
        platform::SetExpansionFiles(&files);
        platform::SetJava(&java);
        engine::SceneManager::RegisterScene("SplashScreen", [](engine::Scene&) {});
    }
    // The platform layer holds plain pointers to members of this fixture, so they are cleared
    // before those members are destroyed.
    void TearDown() override {
        platform::SetPermissions(nullptr);
        platform::SetExpansionFiles(nullptr);
        platform::SetJava(nullptr);
    }
    // The answers of the services must be set before this call, because the component starts its
    // checks when its object is activated. Until then the object is inactive, so that the notice
    // root and text are already assigned.
    game::DownloadObbV2* Start() {
        auto* modal = engine::GameObject::Create("modal");
        auto* text = modal->AddComponent<engine::Text>();
        modal->SetActive(false);
        auto* go = engine::GameObject::Create("obb");
        go->SetActive(false);
        auto* obb = go->AddComponent<game::DownloadObbV2>();
        obb->ModalRoot = modal;
        obb->ModalText = text;
        go->SetActive(true);  // wakes
        return obb;
    }
    // Find does not return inactive objects, so a hidden notice gives null here. The result is
    // true only if the notice is visible and shows this text.
    bool NoticeShown(const std::string& text) const {
        auto* modal = engine::GameObject::Find("modal");
        return modal && modal->GetComponent<engine::Text>()->text() == text;
    }
    // Steps the engine once before looking, because a requested scene becomes active during a
    // step.
    std::string activeScene() {
        rt.Step(0.1f);
        return engine::SceneManager::GetActiveScene()->name();
    }
    engine::Runtime rt;
    platform::HeadlessPermissionService permissions;
    platform::HeadlessExpansionFileService files;
    platform::HeadlessJavaBridge java;
};

TEST_F(FirstScene, FilePresentAndReadGrantedLoadsNextSceneWithoutNotice) {
    auto* obb = Start();
    EXPECT_EQ(obb->ForWhatAreWeWaiting, Waiting::Nothing);
    EXPECT_EQ(engine::GameObject::Find("modal"), nullptr) << "the notice stays hidden";
    EXPECT_EQ(activeScene(), "SplashScreen");
}

TEST_F(FirstScene, ReadNotGrantedAsksThenLoadsOrQuits) {
    for (bool grant : {true, false}) {
        SCOPED_TRACE(grant ? "granted" : "denied");
        // Each pass gets a new Runtime, so objects and scenes of the previous pass do not carry
        // over, and the scene is registered again.
        engine::Runtime local;
        engine::SceneManager::RegisterScene("SplashScreen", [](engine::Scene&) {});
        permissions.granted = false;
        // Decides how the permission request is answered once the player continues.
        permissions.answerGrant = grant;
        auto* obb = Start();
        EXPECT_TRUE(NoticeShown(obb->NeedPermiRead));
        EXPECT_EQ(obb->ForWhatAreWeWaiting, Waiting::PermissionRead);
        obb->ClickedOnContinue();
        if (grant) {
            local.Step(0.1f);
            EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "SplashScreen");
        } else {
            // A refusal does not quit at once. It changes the notice, and only the second click on
            // continue ends the game.
            EXPECT_EQ(obb->ForWhatAreWeWaiting, Waiting::ExitGame);
            EXPECT_TRUE(NoticeShown(obb->DenyPermiRead));
            obb->ClickedOnContinue();
            EXPECT_TRUE(local.quitRequested());
        }
    }
}

TEST_F(FirstScene, FailingPermissionServiceFallsBackBySdkLevel) {
    struct Case {
        std::optional<int> sdk;
        bool loads;
    };
    // An unreadable level counts as -1, below 23.
    for (Case c : {Case{22, true}, Case{23, false}, Case{std::nullopt, true}}) {
        SCOPED_TRACE(c.sdk.value_or(-1));
        engine::Runtime local;
        engine::SceneManager::RegisterScene("SplashScreen", [](engine::Scene&) {});
        // Neither asking for the state nor requesting the permission works, so the SDK level alone
        // decides. Android asks for such permissions at run time from level 23 on, so 22 goes
        // straight to the next scene.
        permissions.stateQueryFails = true;
        permissions.requestFails = true;
        java.fields.clear();
        // For the case without a level the field stays missing, so reading it fails and
        // GetSDKLevel gives -1.
        if (c.sdk) java.fields["android.os.Build$VERSION.SDK_INT"] = *c.sdk;
        auto* obb = Start();
        EXPECT_EQ(obb->GetSDKLevel(), c.sdk.value_or(-1));
        local.Step(0.1f);
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name() == "SplashScreen", c.loads);
        // Only level 23 stops at a notice, and one click then goes on to the next scene instead of
        // quitting.
        if (!c.loads) {
            EXPECT_EQ(obb->ForWhatAreWeWaiting, Waiting::BrokenAndroidsRead);
            obb->ClickedOnContinue();
            local.Step(0.1f);
            EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "SplashScreen");
        }
    }
}

TEST_F(FirstScene, MissingFileIsFetchedAndPolledEveryHalfSecond) {
    files.filePresent = false;
    // The file is reported present on the third query, and with one query every 0.5 s that is at
    // 1.5 s. Fourteen steps reach 1.4 s, and the two steps after them cover the last query and the
    // scene switch.
    files.queriesUntilFetched = 3;
    Start();
    EXPECT_EQ(files.calls.back(), "Fetch");
    for (int i = 0; i < 14; ++i) rt.Step(0.1f);
    EXPECT_NE(engine::SceneManager::GetActiveScene()->name(), "SplashScreen") << "three polls take 1.5 s";
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "SplashScreen");
}

TEST_F(FirstScene, NoExternalStorageShowsNoticeLogsAndQuitsOnContinue) {
    files.storageAvailable = false;
    testing_support::LogCapture log;
    auto* obb = Start();
    EXPECT_TRUE(NoticeShown(obb->ExternalNotAvailable));
    EXPECT_TRUE(log.Contains("External storage is not available!"));
    // Without storage there is nothing to wait for, so a single click quits.
    obb->ClickedOnContinue();
    EXPECT_TRUE(rt.quitRequested());
}

// Sets up a splash screen with a cover image and a logo, both wired in before it wakes.
class Splash : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterScene("MainMenu", [](engine::Scene&) { engine::GameObject::Create("menu"); });
        auto* coverGo = engine::GameObject::Create("cover");
        cover = coverGo->AddComponent<engine::Image>();
        logo = engine::GameObject::Create("logo")->transform();
        auto* go = engine::GameObject::Create("splash");
        go->SetActive(false);
        splash = go->AddComponent<game::SplashScreenConroller>();
        splash->FadeCover = cover;
        splash->Logo = logo;
        go->SetActive(true);
    }
    void Run(float seconds) {
        // Adding half before the cast rounds to whole steps: 0.8 gives 8.5, cut to 8. Without it,
        // a product slightly below 8 would lose a step.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) rt.Step(0.1f);
    }
    engine::Runtime rt;
    engine::Image* cover = nullptr;
    engine::Transform* logo = nullptr;
    game::SplashScreenConroller* splash = nullptr;
};

// Total time at each stop: 0.8 s in the fade-in, 1.6 s faded in and loading, 3.4 s loaded but
// waiting, 4.4 s in the fade-out, 5.4 s in the next scene.
TEST_F(Splash, FadesInWaitsTheMinimalTimeFadesOutThenSwitches) {
    EXPECT_FLOAT_EQ(cover->color().a, 1.0f);
    Run(0.8f);
    EXPECT_GT(cover->color().a, 0.0f);
    EXPECT_LT(cover->color().a, 1.0f);
    EXPECT_FALSE(splash->Async) << "the next scene loads only once faded in";
    Run(0.8f);
    EXPECT_TRUE(splash->FadedIn);
    EXPECT_FLOAT_EQ(cover->color().a, 0.0f);
    ASSERT_TRUE(splash->Async);
    Run(1.8f);
    // Progress stands at 0.9 while activation is held back, so this value means the scene is
    // ready.
    EXPECT_GE(splash->Async->progress(), 0.9f) << "loaded, held back";
    EXPECT_FLOAT_EQ(cover->color().a, 0.0f) << "the fade-out waits for the minimal logo time";
    Run(1.0f);
    EXPECT_GT(cover->color().a, 0.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Untitled");
    Run(1.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainMenu");
}

TEST_F(Splash, LogoScalesAlongItsCurve) {
    Run(5.0f);
    EXPECT_NEAR(logo->localScale().x, 1.075f, 0.02f);
}

TEST_F(Splash, UnknownNextSceneStaysOnTheLogoWithoutError) {
    // A second Runtime keeps this splash apart from the fixture's. Its cover and logo are left
    // unset, so it must also run without them.
    engine::Runtime local;
    auto* go = engine::GameObject::Create("splash");
    go->SetActive(false);
    auto* s = go->AddComponent<game::SplashScreenConroller>();
    s->NextEngineSceneName = "Nowhere";
    go->SetActive(true);
    testing_support::LogCapture log;
    // Six seconds are longer than the 5.4 s within which a normal run has switched scenes.
    for (int i = 0; i < 60; ++i) local.Step(0.1f);
    EXPECT_TRUE(s->FadedIn);
    EXPECT_FALSE(s->Async);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
}

TEST(LoadingBar, FullAtNinetyPercent) {
    engine::Runtime rt;
    auto* go = engine::GameObject::Create("loading");
    auto* slider = go->AddComponent<engine::Slider>();
    auto* bar = go->AddComponent<game::LoadingScene_LoadStateImplementator>();
    bar->LoadSlider = slider;
    // The bar shows progress divided by 0.9, so 0.45 gives 0.5. Loading stops at 0.9 until the
    // scene is activated, and undivided the bar would never look full.
    bar->UpdateLoadProgress(0.45f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    bar->UpdateLoadProgress(0.9f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST(Clouds, TurnOneRevolutionPerPeriod) {
    engine::Runtime rt;
    // Steps longer than the maximum delta time are cut, so the limit is raised to let the 0.5 s
    // steps count in full.
    rt.SetMaximumDeltaTime(1.0f);
    auto* clouds = engine::GameObject::Create("clouds")->AddComponent<game::Introduction_CloudsAndAmbient>();
    rt.Step(0.5f);
    // 0.18 degrees in 0.5 s is 0.36 degrees per second, or one full turn in 1000 s.
    EXPECT_NEAR(clouds->transform()->localEulerAngles().z, 0.18f, 1e-3f);
    rt.Step(0.5f);
    EXPECT_NEAR(clouds->transform()->localEulerAngles().z, 0.36f, 1e-3f);
}

}  // namespace
