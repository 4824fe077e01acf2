/*
 * Runs the logic nodes that change or query the active profile, and the label that shows its name,
 * against a real ProfileManager and its list file. A node is configured through its setters and
 * then executed with NodeExecutionFinish, whose returned slot tells the outcome. The effect is
 * checked in the profile in memory and, where the node saves, in the stored list.
 */
#include <gtest/gtest.h>

#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "progress/profiles/current_profile.h"
#include "progress/profiles/delete_active_profile_save_data_logic_node.h"
#include "progress/profiles/is_set_profile_flag_logic_node.h"
#include "progress/profiles/set_active_profile_engine_scene_logic_node.h"
#include "progress/profiles/set_profile_flag_logic_node.h"
#include "progress_fixture.h"

namespace {

using game::NodeSlotEnum;
using game::ProfileData;
using F = ProfileData::ProfileDataFlagsEnum;

class ProfileNodesTest : public progress_test::DataFolderTest {
protected:
    // The returned profile belongs to the manager. As the first one added it has folder 0, which
    // the delete test relies on.
    ProfileData* Activate() {
        Profiles()->AddNewPlayerProfile("Ann");
        Profiles()->ActivateAnotherProfile("Ann", false);
        return Profiles()->CurrentProfile();
    }
    // Returns the line after the first "True". In a list with the lines False, True, 10 that is
    // "10". It works while the first boolean of the profile is False; were both True, it would
    // return the second boolean.
    std::string StoredFlags() {
        const std::string body = Body(ListFile());
        return body.substr(body.find("\nTrue\n") + 6, body.find("\n", body.find("\nTrue\n") + 6) - body.find("\nTrue\n") - 6);
    }
};

// The steps build on one profile: 2 + 8 gives 10, clearing 2 leaves 8, a zero flag changes
// nothing, and adding 128 gives 136. The second step tests both bits with one cleared and so
// answers S2.
TEST_F(ProfileNodesTest, FlagNodesSetTestAndSaveOnlyRealFlags) {
    ProfileData* profile = Activate();
    game::SetProfileFlagLogicNode set;
    game::IsSetProfileFlagLogicNode test;
    struct Step {
        F flag;
        bool value;
        int flagsAfter;
        F tested;
        NodeSlotEnum answer;
    } steps[] = {
        {F::FirstRun | F::ShowRateUs, true, 10, F::FirstRun, NodeSlotEnum::S1},
        {F::FirstRun, false, 8, F::FirstRun | F::ShowRateUs, NodeSlotEnum::S2},
        {static_cast<F>(0), true, 8, static_cast<F>(0), NodeSlotEnum::S2},
        {F::Chapter3a_Finish, true, 136, F::ShowRateUs | F::Chapter3a_Finish, NodeSlotEnum::S1},
    };
    for (const Step& s : steps) {
        set.SetFlag(s.flag);
        set.SetValue(s.value);
        EXPECT_EQ(set.NodeExecutionFinish(), NodeSlotEnum::S1);
        EXPECT_EQ(static_cast<int>(profile->ProfileDataFlags()), s.flagsAfter);
        EXPECT_EQ(StoredFlags(), std::to_string(s.flagsAfter));
        test.SetFlag(s.tested);
        EXPECT_EQ(test.NodeExecutionFinish(), s.answer);
    }
    // A zero flag saves nothing.
    std::filesystem::remove(ListFile());
    set.SetFlag(static_cast<F>(0));
    set.NodeExecutionFinish();
    EXPECT_FALSE(std::filesystem::exists(ListFile()));
    // The copy carries the settings.
    auto copy = std::static_pointer_cast<game::IsSetProfileFlagLogicNode>(test.MakeCopyOfLogicNode());
    EXPECT_EQ(copy->Flag(), test.Flag());
}

// The slots differ without a profile: setting a flag and deleting still answer S1, while the flag
// test and the scene node answer S2. No list may be written.
TEST_F(ProfileNodesTest, WithoutAProfileTheNodesChangeNothing) {
    game::SetProfileFlagLogicNode set;
    set.SetFlag(F::FirstRun);
    set.SetValue(true);
    EXPECT_EQ(set.NodeExecutionFinish(), NodeSlotEnum::S1);
    game::IsSetProfileFlagLogicNode test;
    test.SetFlag(F::FirstRun);
    EXPECT_EQ(test.NodeExecutionFinish(), NodeSlotEnum::S2);
    game::SetActiveProfileEngineSceneLogicNode scene;
    scene.SetLevelName("Chapter1");
    EXPECT_EQ(scene.NodeExecutionFinish(), NodeSlotEnum::S2);
    game::DeleteActiveProfileSaveDataLogicNode del;
    EXPECT_EQ(del.NodeExecutionFinish(), NodeSlotEnum::S1);
    EXPECT_FALSE(std::filesystem::exists(ListFile()));
}

TEST_F(ProfileNodesTest, ResumeSceneNode) {
    ProfileData* profile = Activate();
    game::SetActiveProfileEngineSceneLogicNode scene;
    // No level name has been set, so the node refuses and the default scene stays.
    EXPECT_EQ(scene.NodeExecutionFinish(), NodeSlotEnum::S2);
    EXPECT_EQ(profile->EngineScene(), "Introduction");
    scene.SetLevelName("Chapter4");
    EXPECT_EQ(scene.NodeExecutionFinish(), NodeSlotEnum::S1);
    EXPECT_NE(Body(ListFile()).find("\nChapter4\n"), std::string::npos);
}

// Deleting removes the profile's whole folder but neither its entry in the list nor its flags, so
// the player stays active and starts with no saved progress.
TEST_F(ProfileNodesTest, DeleteNodeRemovesTheBlockFilesAndKeepsTheProfile) {
    ProfileData* profile = Activate();
    profile->SetBitOnProfileDataFlag(F::FirstRun, true);
    Profiles()->SaveObjectData("CH1_PROGRESS", {std::string("x")});
    ASSERT_TRUE(std::filesystem::exists(ProfilesFolder() / "0" / "CH1_PROGRESS"));
    game::DeleteActiveProfileSaveDataLogicNode del;
    EXPECT_EQ(del.NodeExecutionFinish(), NodeSlotEnum::S1);
    EXPECT_FALSE(std::filesystem::exists(ProfilesFolder() / "0"));
    EXPECT_EQ(Profiles()->CurrentProfile(), profile);
    EXPECT_TRUE(profile->IsSetProfileDataFlag(F::FirstRun));
    EXPECT_FALSE(Profiles()->LoadObjectData("CH1_PROGRESS"));
    Profiles()->SaveObjectData("CH1_PROGRESS", {std::string("y")});  // the folder comes back at the next save
    EXPECT_EQ(*Profiles()->LoadObjectData("CH1_PROGRESS"), std::vector<std::string>{"y"});
}

// The component controls the object two levels above it: the panel is hidden as soon as the
// component is added without an active profile, and activation shows it and fills the text.
TEST_F(ProfileNodesTest, CurrentProfileLabelShowsTheActivatedName) {
    Profiles();
    auto* panel = engine::GameObject::Create("Panel");
    auto* row = engine::GameObject::Create("Row", panel->transform());
    auto* label = engine::GameObject::Create("Label", row->transform());
    auto* text = label->AddComponent<engine::Text>();
    label->AddComponent<game::CurrentProfile>();
    EXPECT_FALSE(panel->activeSelf());
    Profiles()->AddNewPlayerProfile("Ann");
    Profiles()->ActivateAnotherProfile("Ann", false);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(text->text(), "Ann");
}

}  // namespace
