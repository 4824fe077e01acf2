/*
 * Calls the testers' tools the way their buttons would and reads the result from the engine:
 * screen size, enabled flags, label text, velocity or the profile's scene. The fixture starts each
 * test in a development build, and a test that wants a release build switches before using the
 * tools. Scene changes and per-frame work show only after a step of the runtime. The achievement
 * tests put a recording game service in place of a real platform.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/screen.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "foundation/general_paths.h"
#include "foundation/global_build_settings.h"
#include "logic/values/progress_value_node.h"
#include "logic/values/value_graph.h"
#include "platform/game_services.h"
#include "progress/progress_fixture.h"
#include "progress/saves/persistence_manager.h"
#include "services/achievements/achievement_manager.h"
#include "services/debug/fps_coutner.h"
#include "services/debug/main_menu_cheat.h"
#include "services/debug/physic_test_engine.h"
#include "services/debug/ui_achie_test.h"
#include "services/debug/ui_change_res.h"
#include "services/debug/ui_renderers.h"
#include "support/build_type.h"

namespace game {
namespace {

using engine::FileSystem;

class DebugToolsTest : public progress_test::DataFolderTest {
protected:
    DebugToolsTest() { Build(GameTypeBuildSettingsEnum::Development); }
    // Registered resources, the build settings among them, must not carry over into the next test.
    ~DebugToolsTest() override { engine::Resources::Clear(); }
    void Build(GameTypeBuildSettingsEnum type) { testing_support::UseBuildType(type); }
    // Makes a new object on each call. The tools keep a pointer to the text, so it does not matter
    // that all are named "Label".
    engine::Text* Label(const std::string& text) {
        auto* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        label->SetText(text);
        return label;
    }
};

TEST_F(DebugToolsTest, ResolutionFromLabelsIgnoresSizesOfZeroOrLess) {
    struct Case {
        const char* width;
        const char* height;
        int expectedWidth;
        int expectedHeight;
    };
    // One bad side voids the whole request: "800" with an empty height leaves 1920 x 1080, not 800
    // x 1080.
    const Case cases[] = {
        {"1280", "720", 1280, 720},
        {"abc", "720", 1920, 1080},  // not a number counts as 0: ignored
        {"0", "720", 1920, 1080},
        {"-640", "480", 1920, 1080},
        {"800", "", 1920, 1080},
    };
    auto* tool = engine::GameObject::Create("Res")->AddComponent<UIChangeRes>();
    for (const Case& c : cases) {
        // Set again for each case, since the first one changes the size to 1280 x 720 and an
        // ignored case must be seen to leave 1920 x 1080.
        engine::Device::Current().screenWidth = 1920;
        engine::Device::Current().screenHeight = 1080;
        tool->newWidth = Label(c.width);
        tool->newHeight = Label(c.height);
        tool->ChangeResolution();
        EXPECT_EQ(engine::Screen::width(), c.expectedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(engine::Screen::height(), c.expectedHeight) << c.width << " x " << c.height;
    }
}

TEST_F(DebugToolsTest, ToolsDoNothingInAReleaseBuild) {
    // Replaces the development build the constructor chose, before any tool exists.
    Build(GameTypeBuildSettingsEnum::Final);
    auto* res = engine::GameObject::Create("Res")->AddComponent<UIChangeRes>();
    res->newWidth = Label("640");
    res->newHeight = Label("480");
    res->fpsCounter = engine::GameObject::Create("Fps");
    res->ChangeResolution();
    res->enabledFpsCounter();
    // The labels ask for 640 x 480; the width the device started with must remain.
    EXPECT_EQ(engine::Screen::width(), 1920);
    EXPECT_TRUE(res->fpsCounter->activeSelf());

    auto* target = engine::GameObject::Create("Statue");
    auto* renderer = target->AddComponent<engine::Renderer>();
    auto* rends = engine::GameObject::Create("Rends")->AddComponent<UIRenderers>();
    rends->rendName = Label("Statue");
    rends->TurnRendOff();
    EXPECT_TRUE(renderer->enabled());

    // With an active profile in place, only the build type can be what stops the jump to the
    // chapter.
    Profiles()->AddNewPlayerProfile("Ann");
    Profiles()->ActivateAnotherProfile("Ann", false);
    auto* cheat = engine::GameObject::Create("Cheat")->AddComponent<MainMenuCheat>();
    cheat->CH2();
    EXPECT_NE(Profiles()->CurrentProfile()->EngineScene(), "Chapter2");
}

TEST_F(DebugToolsTest, FpsCounterToggles) {
    auto* res = engine::GameObject::Create("Res")->AddComponent<UIChangeRes>();
    res->fpsCounter = engine::GameObject::Create("Fps");
    res->enabledFpsCounter();
    EXPECT_FALSE(res->fpsCounter->activeSelf());
    res->enabledFpsCounter();
    EXPECT_TRUE(res->fpsCounter->activeSelf());
}

TEST_F(DebugToolsTest, FrameRateIsShownEveryHalfSecondInItsColour) {
    struct Case {
        float rate;
        const char* text;
        engine::Color color;
    };
    // 29.99 and 30 pin the border between yellow and green, with 30 itself green. The 9.5 case
    // shows red, without fixing where red ends.
    const Case cases[] = {
        {9.5f, "9.50 FPS", engine::Color::Red()},
        {29.99f, "29.99 FPS", engine::Color::Yellow()},
        {30.0f, "30.00 FPS", engine::Color::Green()},
    };
    for (const Case& c : cases) {
        auto* go = engine::GameObject::Create("Fps");
        auto* text = go->AddComponent<engine::Text>();
        go->AddComponent<FPSCoutner>();
        rt.Step(1.0f / c.rate);  // starts, counts its first frame
        // The smallest whole number of frames that passes half a second. At 9.5 frames a second,
        // 0.5 * 9.5 = 4.75 is cut to 4, plus 1 makes 5 frames, or about 0.53 s; at 30 it is 16
        // frames.
        const int frames = static_cast<int>(0.5f * c.rate) + 1;
        // Counts from 1 because the step above was already the first frame.
        for (int i = 1; i < frames; ++i) rt.Step(1.0f / c.rate);
        EXPECT_EQ(text->text(), c.text) << c.rate;
        EXPECT_EQ(text->color(), c.color) << c.rate;
        // Removed at once, so the next case runs with its own counter only.
        engine::DestroyImmediate(go);
    }
}

TEST_F(DebugToolsTest, RendererAndImageSwitchesFindTheObjectByName) {
    auto* statue = engine::GameObject::Create("Statue");
    auto* renderer = statue->AddComponent<engine::Renderer>();
    auto* icon = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
    // Exists but has neither renderer nor image, for the loop at the end.
    engine::GameObject::Create("Bare");
    auto* tool = engine::GameObject::Create("Rends")->AddComponent<UIRenderers>();
    tool->rendName = Label("Statue");
    tool->TurnRendOff();
    EXPECT_FALSE(renderer->enabled());
    tool->TurnImgOff();  // no image on the statue: nothing
    tool->TurnRendOn();
    EXPECT_TRUE(renderer->enabled());
    tool->rendName = Label("Icon");
    tool->TurnImgOff();
    EXPECT_FALSE(icon->enabled());
    tool->TurnImgOn();
    EXPECT_TRUE(icon->enabled());
    // "Bare" lacks the components and "Nobody" does not exist at all. Both must pass quietly and
    // leave the statue and the icon as they were.
    for (const char* name : {"Bare", "Nobody"}) {
        tool->rendName = Label(name);
        tool->TurnRendOff();
        tool->TurnImgOff();
    }
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(icon->enabled());
}

TEST_F(DebugToolsTest, ChapterJumpListIsHiddenAndJumpsOnlyWithAProfile) {
    std::vector<std::string> loaded;
    const auto sub = engine::SceneManager::sceneLoaded().Subscribe(
        [&](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
    engine::SceneManager::RegisterScene("Loading", [](engine::Scene&) {});
    Profiles();
    auto* go = engine::GameObject::Create("Cheat");
    auto* cheat = go->AddComponent<MainMenuCheat>();
    // Adding the component is enough to hide its own object; the button methods can still be
    // called on it.
    EXPECT_FALSE(go->activeSelf());
    cheat->CH1();
    // A jump would load its scene on this frame, so the check for none has to come after it.
    rt.Step(0.02f);
    EXPECT_TRUE(loaded.empty()) << "no profile, no jump";

    struct Case {
        void (MainMenuCheat::*button)();
        const char* scene;
    };
    // The method name does not always give the scene: CH5B leads to "Chapter6".
    const Case cases[] = {{&MainMenuCheat::Intro, "Introduction"}, {&MainMenuCheat::CH3a, "Chapter3a"},
                          {&MainMenuCheat::CH5B, "Chapter6"}};
    Profiles()->AddNewPlayerProfile("Ann");
    Profiles()->ActivateAnotherProfile("Ann", false);
    auto* jumper = engine::GameObject::Create("Cheat")->AddComponent<MainMenuCheat>();
    for (const Case& c : cases) {
        (jumper->*c.button)();
        // The profile is pointed at the chapter during the call itself, before any scene has
        // loaded.
        EXPECT_EQ(Profiles()->CurrentProfile()->EngineScene(), c.scene);
        // The profile list must be on disk after each jump; only its presence is checked, not its
        // contents.
        EXPECT_NE(FileSystem::ReadBytes(ListFile()).value_or("").size(), 0u);
    }
    rt.Step(0.02f);
    ASSERT_FALSE(loaded.empty());
    // The jump goes to "Loading" first, not straight to the chapter named in the profile.
    EXPECT_EQ(loaded[0], "Loading");
}

// Sets up an achievement manager over recorded services, with "first_steps" typed into the field
// the buttons read.
class AchievementButtonsTest : public DebugToolsTest {
protected:
    AchievementButtonsTest() {
        // The services go in before the manager is created, so that it never meets another
        // platform. The reset and the file deletion below drop what an earlier test may have left
        // in memory or on disk.
        platform::SetGameServices(&services);
        AchievementManager::ResetPlatform();
        FileSystem::DeleteFile(AchievementManager::PendingFileName);
        engine::GameObject::Create("Achievements")->AddComponent<AchievementManager>();
        auto* field = engine::GameObject::Create("Field")->AddComponent<engine::InputField>();
        field->SetText("first_steps");
        tool = engine::GameObject::Create("Buttons")->AddComponent<UIAchieTest>();
        tool->inputField = field;
    }
    // The services object is a member and dies right after this body, so the global pointer to it
    // has to be cleared here.
    ~AchievementButtonsTest() override {
        AchievementManager::ResetPlatform();
        platform::SetGameServices(nullptr);
    }
    platform::HeadlessGameServices services;
    UIAchieTest* tool = nullptr;
};

TEST_F(AchievementButtonsTest, ShowAndUnlockGoToThePlatformWithTheTypedIdentifier) {
    tool->ShowAchie();
    tool->UnlockAchie();
    // Only the last call is pinned in place; "show" may stand anywhere before it, among other
    // calls.
    EXPECT_EQ(services.calls.back(), "report first_steps 100");
    EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "show"), services.calls.end());
    EXPECT_EQ(services.unlocked, std::vector<std::string>{"first_steps"});
}

TEST_F(AchievementButtonsTest, RestartResetsTheAchievementsAloneAndReloadsThroughLoading) {
    std::vector<std::string> loaded;
    const auto sub = engine::SceneManager::sceneLoaded().Subscribe(
        [&](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
    engine::SceneManager::RegisterScene("Loading", [](engine::Scene&) {});
    // Builds a graph with one node set to 1, so a reset to 0 is visible. The graph shares
    // ownership of the node, while the node gets a plain pointer back; the caller must keep the
    // graph alive.
    auto value = [](const char* name) {
        auto graph = engine::MakeAsset<ValueGraph>(name);
        auto node = engine::MakeAsset<ProgressValueNode>(name);
        node->SetNodeName(name);
        node->SetParentGraph(graph.get());
        graph->ValueNodes().push_back(node);
        node->SetValue(1.0f);
        return graph;
    };
    auto achievements = value("Unlocked");
    auto progress = value("Progress");
    auto* persistence = engine::GameObject::Create("Persistence")->AddComponent<PersistenceManager>();
    // The two graphs differ only in the block that lists them, which is what must decide whether a
    // value is reset.
    persistence->AchievementsBlock().PersistenceList() = {achievements};
    persistence->ProgressBlock().PersistenceList() = {progress};
    Profiles()->AddNewPlayerProfile("Ann");
    Profiles()->ActivateAnotherProfile("Ann", false);

    tool->RestartAchie();
    EXPECT_EQ(achievements->ValueNodes()[0]->Value(), 0.0f);
    EXPECT_EQ(progress->ValueNodes()[0]->Value(), 1.0f) << "the chapter's progress stays";
    // The profile names the scene now running, so going through "Loading" leads back to it.
    EXPECT_EQ(Profiles()->CurrentProfile()->EngineScene(), engine::SceneManager::GetActiveScene()->name());
    rt.Step(0.02f);
    EXPECT_EQ(loaded, std::vector<std::string>{"Loading"});
}

TEST_F(DebugToolsTest, PhysicsBodyTakesImpulsesAndFollowsTheHeldPointer) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    auto* go = engine::GameObject::Create("Ball");
    go->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    auto* body = go->AddComponent<engine::Rigidbody>();
    auto* tester = go->AddComponent<PhysicTestEngine>();
    tester->cam = camera;
    // The first frame lets the tester find its body and measure its distance: the ball is at z =
    // 5, which gives 5.
    rt.Step(0.02f);
    EXPECT_FLOAT_EQ(tester->distanceFromCamera, 5.0f);
    EXPECT_EQ(tester->rb.get(), body);

    // No frame runs between the three pushes and the check, so the velocity is their plain sum,
    // one axis each.
    tester->addForceX(3.0f);
    tester->addForceY(-1.0f);
    tester->addForceZ(0.5f);
    EXPECT_EQ(body->velocity(), engine::Vector3(3.0f, -1.0f, 0.5f));

    body->SetIsKinematic(true);  // keeps the ball where it is while the pointer pulls
    auto& pointer = engine::Input::scripted();
    pointer.MovePointer({1200.0f, 700.0f, 0.0f});
    pointer.PressButton(0);
    rt.Step(0.02f);
    // The pointer has no depth of its own; the distance measured at the start, 5, supplies it.
    const engine::Vector3 target = camera->ScreenToWorldPoint({1200.0f, 700.0f, 5.0f});
    // The pull is ten times the gap between ball and pointer: a gap of 0.2 gives a speed of 2.
    const engine::Vector3 expected = (target - go->transform()->position()) * 10.0f;
    EXPECT_NEAR((body->velocity() - expected).Magnitude(), 0.0f, 1e-4f);
    pointer.ReleaseButton(0);
    rt.Step(0.02f);

    // Switched before the tester is made, so its start and its frames also run as a release build.
    Build(GameTypeBuildSettingsEnum::Final);
    auto* idle = engine::GameObject::Create("Idle")->AddComponent<PhysicTestEngine>();
    auto* idleBody = idle->gameObject()->AddComponent<engine::Rigidbody>();
    rt.Step(0.02f);
    idle->addForceX(3.0f);
    EXPECT_EQ(idleBody->velocity(), engine::Vector3::Zero()) << "a release build ignores the tester";
}

}  // namespace
}  // namespace game
