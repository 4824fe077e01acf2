/*
 * Checks the logic node that picks a scene and loads it, either at once or in the background with
 * a progress display and a fade-out. The fixture gives each test a running engine, an empty data
 * folder and a few registered empty scenes. In the background tests two clocks advance side by
 * side: NodeExecutionUpdate drives the node and rt.Step drives the engine, so the order of the two
 * calls in a loop decides on which frame a change is seen.
 */
#include <gtest/gtest.h>

#include "engine/file_system.h"
#include "engine/objects.h"
#include "engine/scene.h"
#include "engine/ui/graphic.h"
#include "foundation/identifiable_component.h"
#include "foundation/object_id.h"
#include "frontend/startup/load_engine_level_logic_node.h"
#include "frontend/startup/loading_scene_load_state_implementator.h"
#include "progress/profiles/profile_manager.h"
#include "support/log_capture.h"

namespace {

using Flags = game::ProfileData::ProfileDataFlagsEnum;

class LoadNode : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep test processes running in parallel out of each other's
        // folders. Removing the folder first clears what an aborted run with the same id may have
        // left.
        dir = std::filesystem::temp_directory_path() / ("load_node_" + std::to_string(::getpid()) + "_" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::FileSystem::SetDataFolder(dir);
        // The scenes only need to be known by name, so their builders do nothing. "Nowhere", used
        // below, is left out on purpose.
        for (const char* name : {"MainMenu", "Achievements", "Introduction", "Chapter1", "Fixed"})
            engine::SceneManager::RegisterScene(name, [](engine::Scene&) {});
        node = std::make_shared<game::LoadEngineLevelLogicNode>();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Loads the profile list from the empty data folder first, then adds a profile and makes it
    // the current one. Tests that use the result check it for null.
    game::ProfileData* MakeProfile() {
        auto* pm = game::ProfileManager::Instance();
        pm->LoadProfilesList();
        pm->AddNewPlayerProfile("Ann");
        pm->ActivateAnotherProfile("Ann", false);
        return pm->CurrentProfile();
    }
    std::string Active() { return engine::SceneManager::GetActiveScene()->name(); }

    std::filesystem::path dir;
    // Declared before the node, so the node is destroyed while the engine still exists.
    engine::Runtime rt;
    std::shared_ptr<game::LoadEngineLevelLogicNode> node;
};

TEST_F(LoadNode, SceneChoiceFollowsTheProfileFlagsInOrder) {
    auto* profile = MakeProfile();
    ASSERT_NE(profile, nullptr);
    node->SetLevelToLoad("Fixed");
    node->SetLoadSceneFromCurrentProfile(true);
    // A stored scene and both flags are set together, so the results below show which one wins.
    profile->SetEngineScene("Chapter1");
    profile->SetLoadMainMenu(true);
    profile->SetBitOnProfileDataFlag(Flags::LoadAchievementScene, true);
    // ChooseScene changes the profile: each call uses up the one flag it acted on, so the same
    // question gets a different answer next time.
    EXPECT_EQ(node->ChooseScene(), "MainMenu");
    EXPECT_FALSE(profile->LoadMainMenu());
    EXPECT_TRUE(profile->IsSetProfileDataFlag(Flags::LoadAchievementScene)) << "stays for the next load";
    EXPECT_EQ(node->ChooseScene(), "Achievements");
    EXPECT_FALSE(profile->IsSetProfileDataFlag(Flags::LoadAchievementScene));
    EXPECT_EQ(node->ChooseScene(), "Chapter1");
    // Without its flag, the achievements scene is not reloaded from the profile. The introduction
    // is chosen instead and another flag is set to record this.
    profile->SetEngineScene("Achievements");
    EXPECT_EQ(node->ChooseScene(), "Introduction");
    EXPECT_TRUE(profile->IsSetProfileDataFlag(Flags::ResetAchievementInconsistencyFix));
    node->SetLoadSceneFromCurrentProfile(false);
    EXPECT_EQ(node->ChooseScene(), "Fixed");
}

TEST_F(LoadNode, WithoutProfileTheNodesOwnSceneElseMainMenu) {
    EXPECT_EQ(node->ChooseScene(), "MainMenu");
    node->SetLevelToLoad("Fixed");
    // The switch has no effect while there is no current profile, so the node's own scene is used.
    node->SetLoadSceneFromCurrentProfile(true);
    EXPECT_EQ(node->ChooseScene(), "Fixed");
}

TEST_F(LoadNode, SettersKeepTheirRules) {
    node->SetFadeOutDuration(-2.0f);
    EXPECT_EQ(node->FadeOutDuration(), 0.0f);
    node->SetLevelToLoad("Fixed");
    // An empty name is ignored and the earlier one kept, whereas a negative duration above is
    // raised to zero.
    node->SetLevelToLoad("");
    EXPECT_EQ(node->LevelToLoad(), "Fixed");
    EXPECT_EQ(node->NodeDuration(), 0.0f);
    node->SetAsyncLoad(true);
    EXPECT_EQ(node->NodeDuration(), 300.0f);
    // Gives the original some run state, so the zero in the copy shows that settings are copied
    // and progress is not.
    node->ElapsedTime = 5.0f;
    auto copy = std::static_pointer_cast<game::LoadEngineLevelLogicNode>(node->MakeCopyOfLogicNode());
    EXPECT_TRUE(copy->AsyncLoad());
    EXPECT_EQ(copy->LevelToLoad(), "Fixed");
    EXPECT_EQ(copy->ElapsedTime, 0.0f) << "run state starts fresh";
}

TEST_F(LoadNode, PlainLoadReplacesOrAdds) {
    node->SetLevelToLoad("Fixed");
    node->NodeExecutionStart(0.0f, game::NodeSlotEnum::S1, nullptr);
    rt.Step(0.1f);
    EXPECT_EQ(Active(), "Fixed");
    auto additive = std::make_shared<game::LoadEngineLevelLogicNode>();
    additive->SetLevelToLoad("Chapter1");
    additive->SetAdditiveLoad(true);
    additive->NodeExecutionStart(0.0f, game::NodeSlotEnum::S1, nullptr);
    rt.Step(0.1f);
    // An additive load leaves the active scene as it was; only the scene count shows the second
    // one.
    EXPECT_EQ(Active(), "Fixed");
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
}

TEST_F(LoadNode, AsyncLoadFeedsTheDisplayAndActivatesAfterTheFadeOut) {
    auto id = engine::MakeAsset<game::ObjectID>("bar");
    id->SetID("LoadingBar");
    auto* go = engine::GameObject::Create("bar");
    // The object stays inactive while its parts are added, so the id and the slider are in place
    // before the components wake.
    go->SetActive(false);
    auto* ident = go->AddComponent<game::IdentifiableComponent>();
    ident->SetCompID(id);
    auto* slider = go->AddComponent<engine::Slider>();
    auto* bar = go->AddComponent<game::LoadingScene_LoadStateImplementator>();
    bar->LoadSlider = slider;
    go->SetActive(true);

    node->SetLevelToLoad("Chapter1");
    node->SetAsyncLoad(true);
    node->SetFadeOutDuration(0.0f);
    // The node knows the display only by this id, and LSI is set once it has found it on start.
    node->SetLoadStateImplementatorID(id);
    node->NodeExecutionStart(0.0f, game::NodeSlotEnum::S1, nullptr);
    ASSERT_TRUE(node->Async());
    EXPECT_TRUE(node->LSI);
    int frame = 0;
    int firstNinety = -1;
    // The limit of 20 frames keeps a load that never finishes from hanging the test.
    while (Active() != "Chapter1" && frame < 20) {
        node->NodeExecutionUpdate(0.1f);
        if (firstNinety < 0 && node->Async()->progress() >= 0.9f) firstNinety = frame;
        // Leaves before the engine step, so frame still names the update that allowed activation.
        // If 0.9 is first seen on frame n, this happens on n + 2.
        if (node->Async()->allowSceneActivation()) break;
        rt.Step(0.1f);
        ++frame;
    }
    EXPECT_EQ(frame - firstNinety, 2) << "activation two frames after 0.9 with no fade-out";
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // Permission alone does not switch the scene; the engine does so in its next step.
    rt.Step(0.1f);
    EXPECT_EQ(Active(), "Chapter1");
}

TEST_F(LoadNode, UnknownSceneLogsAndFallsBackToMainMenu) {
    testing_support::LogCapture log;
    node->SetLevelToLoad("Nowhere");
    node->SetAsyncLoad(true);
    node->SetFadeOutDuration(0.0f);
    node->NodeExecutionStart(0.0f, game::NodeSlotEnum::S1, nullptr);
    // The node still gets a running load for an unknown scene, because it turns to the main menu
    // instead.
    ASSERT_TRUE(node->Async());
    EXPECT_TRUE(log.Contains("EXCEPTION | LoadEngineLevelLogicNode: scene \"Nowhere\" cannot be loaded"));
    // Six rounds leave room for the two frames between 0.9 and activation.
    for (int i = 0; i < 6; ++i) {
        node->NodeExecutionUpdate(0.1f);
        rt.Step(0.1f);
    }
    EXPECT_EQ(Active(), "MainMenu");
}

}  // namespace
