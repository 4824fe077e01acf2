/*
 * Builds a small chapter scene whose managers save and load a few value graphs through files in a
 * temporary folder. A test writes a profile first, then starts the chapter, which loads the scene,
 * creates the managers and runs one frame. The assets belong to the fixture and are shared with
 * the managers, so a test can change a value on an asset and look for the result in the block
 * files.
 */
#pragma once
// A chapter scene with the managers of its start-up in their order, over a temporary data folder.
// The data assets live in the test, so they outlive the scene like a game's assets do.

#include <memory>
#include <string>

#include "engine/scene.h"
#include "logic/values/progress_value_node.h"
#include "logic/values/value_graph.h"
#include "progress/saves/check_point_manager.h"
#include "progress/saves/persistence_manager.h"
#include "progress/saves/persistent_chapter_time_counter.h"
#include "progress/saves/persistent_previous_stages_info.h"
#include "progress/saves/persistent_stage_info.h"
#include "progress/saves/time_manager.h"
#include "progress/stages/stage_manager.h"
#include "progress_fixture.h"

namespace progress_test {

// The graph shares ownership of the node, while the node gets only a plain pointer back, so the
// graph has to outlive any use of that link.
template <typename Node = game::ValueNode>
std::shared_ptr<Node> AddValue(const std::shared_ptr<game::ValueGraph>& graph, const std::string& name, float init = 0.0f) {
    auto node = engine::MakeAsset<Node>(name);
    node->SetNodeName(name);
    node->SetInitValue(init);
    node->SetParentGraph(graph.get());
    graph->ValueNodes().push_back(node);
    return node;
}

// The constructor body runs after the member initialisers, so the graphs already exist when the
// nodes are added. Only door is a checkpoint; lever sits in the same graph as the counterexample.
// The lamp starts at 2, which tells its initial value from a plain zero.
struct ChapterAssets {
    ChapterAssets() {
        door = AddValue<game::ProgressValueNode>(progress, "door");
        door->SetIsCheckPoint(true);
        lever = AddValue<game::ProgressValueNode>(progress, "lever");
        medal = AddValue(achievements, "medal");
        lamp = AddValue(other, "lamp", 2.0f);
    }
    std::shared_ptr<game::ValueGraph> progress = engine::MakeAsset<game::ValueGraph>("Progress");
    std::shared_ptr<game::ValueGraph> achievements = engine::MakeAsset<game::ValueGraph>("Achievements");
    std::shared_ptr<game::ValueGraph> other = engine::MakeAsset<game::ValueGraph>("Other");
    std::shared_ptr<game::ProgressValueNode> door;
    std::shared_ptr<game::ProgressValueNode> lever;
    std::shared_ptr<game::ValueNode> medal;
    std::shared_ptr<game::ValueNode> lamp;
    std::shared_ptr<game::PersistentStageInfo> stageInfo = engine::MakeAsset<game::PersistentStageInfo>("StageInfo");
    std::shared_ptr<game::PersistentPreviousStagesInfo> previous =
        engine::MakeAsset<game::PersistentPreviousStagesInfo>("Previous");
    std::shared_ptr<game::PersistentChapterTimeCounter> time =
        engine::MakeAsset<game::PersistentChapterTimeCounter>("Time");
};

class ChapterTest : public DataFolderTest {
protected:
    ChapterTest() {
        // Lower numbers run first: the profile is ready before the persistence manager needs its
        // folder, and the stage manager comes after all the others.
        rt.SetExecutionOrder<game::ProfileManager>(-50);
        rt.SetExecutionOrder<game::PersistenceManager>(-40);
        rt.SetExecutionOrder<game::TimeManager>(-35);
        rt.SetExecutionOrder<game::CheckPointManager>(-30);
        rt.SetExecutionOrder<game::StageManager>(-20);
        // The scene is only registered here and built on loading, by which time the fixture is
        // complete. An override of BuildChapter in a derived fixture is therefore the one that
        // runs.
        rt.RegisterScene("Chapter1", [this](engine::Scene&) { BuildChapter(); });
    }

    // Writes a profile list holding one active profile with these flags.
    void WriteProfile(int flags = 0, const std::string& folder = "0") {
        // The fields are told apart by their line alone, so none may be left out or moved. The
        // folder written here is the one BlockFile looks into, and both default to 0.
        WriteBody(ListFile(), "1\nAnn\n1\nAnn\n" + folder + "\nChapter1\nEN\nFalse\nTrue\n" + std::to_string(flags) +
                                  "\n\n\n\n-------------- SOUND --------------\nTrue\n1\n1\n1\n-");
    }
    std::filesystem::path BlockFile(const std::string& id, const std::string& folder = "0") const {
        return ProfilesFolder() / folder / id;
    }

    virtual void BuildChapter() {
        mixer_ = engine::GameObject::Create("Mixer")->AddComponent<game::AudioMixerManager>();
        localisation_ = engine::GameObject::Create("Texts")->AddComponent<game::LocalisationManager>();
        profiles_ = engine::GameObject::Create("Profiles")->AddComponent<game::ProfileManager>();
        persistence = engine::GameObject::Create("Persistence")->AddComponent<game::PersistenceManager>();
        persistence->ProgressBlock().SetBlockID("CH1_PROGRESS");
        persistence->ProgressBlock().PersistenceList() = {assets.progress};
        persistence->StageBlock().SetBlockID(" CH1_STAGE ");
        persistence->StageBlock().PersistenceList() = {assets.stageInfo};
        persistence->StagePreviousBlock().SetBlockID("CH1_PREVIOUS");
        persistence->StagePreviousBlock().PersistenceList() = {assets.previous};
        persistence->AchievementsBlock().SetBlockID("ACHIEVEMENTS");
        persistence->AchievementsBlock().PersistenceList() = {assets.achievements};
        // The list has to get its two entries before they are filled by index below.
        persistence->PersistenceBlocks().resize(2);
        persistence->PersistenceBlocks()[0].SetBlockID("CH1_TIME");
        persistence->PersistenceBlocks()[0].PersistenceList() = {assets.time};
        persistence->PersistenceBlocks()[1].SetBlockID("CH1_OTHER");
        // The empty first entry makes this block meet a null before it reaches the real graph.
        persistence->PersistenceBlocks()[1].PersistenceList() = {nullptr, assets.other};
        persistence->finishChapterFlag = game::ProfileData::ProfileDataFlagsEnum::Chapter1_Finish;
        time = engine::GameObject::Create("Time")->AddComponent<game::TimeManager>();
        // The same counter sits in the CH1_TIME block above, so the time added by the manager is
        // what that block writes. The checkpoint manager shares the progress graph with its block
        // in the same way.
        time->SetPersistentTimeCounter(assets.time);
        checkpoints = engine::GameObject::Create("Checkpoints")->AddComponent<game::CheckPointManager>();
        checkpoints->SetValueProgressGraph(assets.progress);
        stages = engine::GameObject::Create("Stages")->AddComponent<game::StageManager>();
    }

    // Loads the chapter scene and runs its first frame.
    void StartChapter() {
        // On failure ASSERT_TRUE leaves only this function, and the rest of the calling function
        // still runs.
        ASSERT_TRUE(rt.LoadSceneNow("Chapter1"));
        rt.Step(0.02f);
    }

    ChapterAssets assets;
    // Plain pointers to components that belong to the scene. They are null until BuildChapter has
    // run and are set anew by each load.
    game::PersistenceManager* persistence = nullptr;
    game::TimeManager* time = nullptr;
    game::CheckPointManager* checkpoints = nullptr;
    game::StageManager* stages = nullptr;
};

}  // namespace progress_test
