// The testers' debug panel over the sample chapter, in a development build: after a play that opens
// the drawer, a resumed chapter shows a line on the panel, a snapshot is saved under a typed name, the
// drawer's value is then changed and saved, and loading the snapshot brings the chapter back through
// the loading scene with the drawer open again.

#include <gtest/gtest.h>

#include <string>

#include "content/scenes.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "foundation/logging.h"
#include "logic/values/value_graph.h"
#include "logic/values/value_node.h"
#include "play_fixture.h"
#include "progress/saves/check_point_manager.h"
#include "support/build_type.h"

namespace e2e_test {
namespace {

class DebugPanelPlay : public PlayFixture {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->Step(kFrameTime);
    }
    void Click(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        ASSERT_TRUE(go) << name;
        go->GetComponent<engine::Button>()->onClick.Raise();
    }
    static float Drawer() {
        return game::CheckPointManager::Instance()->ValueProgressGraph()->FindValueNodeByName("DrawerOpened")->Value();
    }
};

TEST_F(DebugPanelPlay, ASnapshotSavedOnThePanelBringsTheChapterBackAsItWas) {
    const fs::path data = root / "data";
    ASSERT_EQ(Play(Script("play_through.txt"), data).code, 0);
    const fs::path progress = data / "Profiles" / "0" / "INTRO_PROGRESS";
    ASSERT_NE(SaveBody(progress).find("DrawerOpened\n1"), std::string::npos);

    ASSERT_NO_FATAL_FAILURE(PlayHere(Script("resume.txt"), data, 0));
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), content::kChapterScene);
    ASSERT_EQ(Drawer(), 1.0f);

    const testing_support::ScopedBuildType testersBuild(game::GameTypeBuildSettingsEnum::Development);
    game::Logging::Instance()->DebugLogUI("before the drawer closes");
    engine::GameObject::Find("SAVENAME")->GetComponent<engine::InputField>()->SetText("drawer open");
    Click("SAVE");
    const fs::path snapshot = data / "Profiles" / "0" / "saves" / content::kChapterScene / "draweropen_PROGRESS";
    EXPECT_EQ(ReadFile(snapshot), ReadFile(progress));
    EXPECT_TRUE(fs::exists(snapshot.parent_path() / "draweropen_STAGEINFO"));

    game::CheckPointManager::Instance()->ValueProgressGraph()->FindValueNodeByName("DrawerOpened")->SetValue(0.0f);
    Frames(1);
    ASSERT_NE(SaveBody(progress).find("DrawerOpened\n0"), std::string::npos) << "the closed drawer is saved";

    Click("LOAD");
    Click("Snapshot load");
    Frames(360);  // through the loading scene into the chapter again
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), content::kChapterScene);
    EXPECT_NE(SaveBody(progress).find("DrawerOpened\n1"), std::string::npos);
    EXPECT_EQ(Drawer(), 1.0f) << "the chapter loaded the snapshot's progress";
}

}  // namespace
}  // namespace e2e_test
