/*
 * Takes the chapter's save system through whole cycles: values change in memory, blocks are
 * written as text files in the profile's folder, and a new chapter start or an explicit load
 * brings them back or resets them. The chapter tests share the fixture's profile, assets and block
 * files, and need WriteProfile before StartChapter for anything to be saved or loaded. A block
 * file holds the number of records, then the length and text of each record. The record tests at
 * the end check the text forms of single objects without a chapter.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <stdexcept>

#include "chapter_fixture.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "support/logic_fixture.h"
#include "progress/saves/data_persistence_logic_node.h"
#include "support/log_capture.h"

namespace {

using game::ProfileData;
using Flags = ProfileData::ProfileDataFlagsEnum;

class PersistenceTest : public progress_test::ChapterTest {
protected:
    // Values and records as a player leaves them, saved to every block file.
    void PlayAndSave() {
        // The door is a checkpoint, so this first change already saves; the explicit save at the
        // end is what puts the later values into the files.
        assets.door->SetValue(1.0f);
        assets.medal->SetValue(3.0f);
        assets.lamp->SetValue(5.0f);
        assets.stageInfo->SetStoredStageName("Hall");
        assets.previous->savedPreviousStages.SetItem("Desk", "Hall");
        assets.time->SetTime(12.5f);
        persistence->SaveAllBlocks(true, true, true, true, true);
    }
    // Values changed in memory only (no checkpoint among them).
    void Scramble() {
        // Setting the door here as well would save, and so overwrite the files that the tests want
        // to load back.
        assets.lever->SetValue(7.0f);
        assets.medal->SetValue(7.0f);
        assets.lamp->SetValue(7.0f);
        assets.stageInfo->SetStoredStageName("Elsewhere");
        assets.time->SetTime(7.0f);
    }
};

TEST_F(PersistenceTest, ChapterStartFromAnEmptyDataFolderBeginsEveryBlockFresh) {
    WriteProfile();
    Scramble();
    // The stage manager's start signal reaches its graphs while the load phase is open.
    std::vector<bool> loadPhaseAtSignal;
    auto graph = engine::MakeAsset<game::LogicGraph>("Stage manager graph");
    auto verifier = std::make_shared<game::CustomSignalEventVerifier>();
    verifier->SetCustomSignal("sys_stageManagerStarted");
    auto journal = std::make_shared<std::vector<std::string>>();
    auto probe = std::make_shared<logic_test::ProbeLogicNode>("started", journal);
    probe->onStart = [&](logic_test::ProbeLogicNode&, game::LogicHandler*) {
        loadPhaseAtSignal.push_back(persistence->InLoadPhase());
    };
    verifier->SlotOut1()->emplace_back(probe, game::NodeSlotEnum::S1);
    // The verifier turns the signal into a start of the probe: its output slot leads to the
    // probe's S1, and the probe notes whether the load phase is open at that moment.
    graph->LogicOrders() = {verifier, probe};
    graph->EventVerifiers() = {verifier};
    // The graph has to be in the scene before StartChapter returns, because the signal is sent
    // during the start; attached later, the probe would miss it.
    rt.RegisterScene("Chapter1", [&](engine::Scene&) {
        BuildChapter();
        stages->gameObject()->AddComponent<game::GraphicalLogicHandler>()->LogicGraphs().push_back(graph);
    });
    StartChapter();
    // A single true shows both that the signal arrived once and that it came before the load phase
    // closed.
    EXPECT_EQ(loadPhaseAtSignal, std::vector<bool>{true});
    EXPECT_FALSE(persistence->InLoadPhase());
    EXPECT_EQ(assets.lever->Value(), 0.0f);
    EXPECT_EQ(assets.medal->Value(), 0.0f);
    EXPECT_EQ(assets.lamp->Value(), 2.0f);
    EXPECT_EQ(assets.stageInfo->StoredStageName(), "");
    EXPECT_EQ(assets.time->Time(), 0.0f);
    EXPECT_FALSE(std::filesystem::exists(BlockFile("CH1_PROGRESS")));  // loading writes nothing
}

TEST_F(PersistenceTest, ChapterStartRestoresSavedBlocks) {
    WriteProfile();
    StartChapter();
    PlayAndSave();
    EXPECT_EQ(Body(BlockFile("CH1_STAGE")), "1\n4\nHall");
    // The record is a count of 1, then Desk and Hall on lines of their own: 1 + 1 + 4 + 1 + 4 = 11
    // characters with the line breaks.
    EXPECT_EQ(Body(BlockFile("CH1_PREVIOUS")), "1\n11\n1\nDesk\nHall");
    EXPECT_EQ(Body(BlockFile("CH1_TIME")), "1\n4\n12.5");
    Scramble();
    StartChapter();
    EXPECT_EQ(assets.lever->Value(), 0.0f);
    EXPECT_EQ(assets.door->Value(), 1.0f);
    EXPECT_EQ(assets.medal->Value(), 3.0f);
    EXPECT_EQ(assets.lamp->Value(), 5.0f);
    EXPECT_EQ(assets.stageInfo->StoredStageName(), "Hall");
    EXPECT_EQ(assets.previous->savedPreviousStages.Item("Desk"), "Hall");
    EXPECT_EQ(assets.time->Time(), 12.5f);
}

TEST_F(PersistenceTest, WithoutAProfileNothingIsInitialisedOrLoaded) {
    Scramble();
    StartChapter();
    EXPECT_FALSE(persistence->InLoadPhase());
    EXPECT_EQ(assets.lever->Value(), 7.0f);
    // Without a profile even an explicit save creates no folder.
    persistence->SaveAllBlocks(true, true, true, true, true);
    EXPECT_FALSE(std::filesystem::exists(ProfilesFolder() / "0"));
}

TEST_F(PersistenceTest, ReplayRuleTable) {
    constexpr int F = static_cast<int>(Flags::Chapter1_Finish);
    constexpr int F2 = static_cast<int>(Flags::Chapter2_Finish);
    constexpr int Fix = static_cast<int>(Flags::ResetAchievementInconsistencyFix);
    constexpr int Done = static_cast<int>(Flags::GameCompleted);
    // The rows add up to this: a chapter flag of 0 changes nothing. A finished chapter, one with
    // all bits of its flag set, is reset if Fix is absent or Done is set too, and its flag and Fix
    // are then cleared. With Fix but not Done a finished chapter stays as it is, while an
    // unfinished one just loses Fix. For example, F | 2 against F becomes 2 with a reset, and Fix
    // | F against F | F2 becomes F without one.
    struct Case {
        const char* name;
        int flags;
        int chapterFlag;
        bool reset;  // every block file, achievements included, holds the initial state
        int flagsAfter;
    } cases[] = {
        {"fix and completed", Fix | Done | F, F, true, Done},
        {"fix, chapter finished", Fix | F, F, false, Fix | F},
        {"fix, no chapter", Fix, 0, false, Fix},
        {"fix, chapter not finished", Fix, F, false, 0},
        {"chapter finished", F | 2, F, true, 2},
        {"completed, chapter not finished", Done, F, false, Done},
        {"nothing", 0, F, false, 0},
        {"no chapter", F, 0, false, F},
        {"only part of a two-bit chapter flag", F, F | F2, false, F},
        {"fix, only part of a two-bit chapter flag", Fix | F, F | F2, false, F},
    };
    for (const Case& c : cases) {
        // Each case first leaves played files behind, then rewrites the profile with its own flags
        // and starts again; the checks look at what that second start did.
        WriteProfile();
        StartChapter();
        PlayAndSave();
        WriteProfile(c.flags);
        rt.RegisterScene("Chapter1", [&](engine::Scene&) {
            BuildChapter();
            persistence->finishChapterFlag = static_cast<Flags>(c.chapterFlag);
        });
        StartChapter();
        EXPECT_EQ(assets.door->Value(), c.reset ? 0.0f : 1.0f) << c.name;
        EXPECT_EQ(assets.medal->Value(), c.reset ? 0.0f : 3.0f) << c.name;
        // The file is checked as well as the value, because a reset in memory alone would let
        // medal 3 come back at the next load.
        EXPECT_EQ(Body(BlockFile("ACHIEVEMENTS")).find("medal\n3") == std::string::npos, c.reset) << c.name;
        EXPECT_EQ(Body(BlockFile("CH1_TIME")), c.reset ? "1\n1\n0" : "1\n4\n12.5") << c.name;
        EXPECT_EQ(static_cast<int>(profiles_->CurrentProfile()->ProfileDataFlags()), c.flagsAfter) << c.name;
        // The stored list says the same.
        EXPECT_NE(Body(ListFile()).find("\nTrue\n" + std::to_string(c.flagsAfter) + "\n"), std::string::npos) << c.name;
    }
}

TEST_F(PersistenceTest, ResetChapterLeavesTheAchievementsAlone) {
    WriteProfile();
    StartChapter();
    PlayAndSave();
    const auto achievements = engine::FileSystem::ReadBytes(BlockFile("ACHIEVEMENTS"));
    persistence->ResetChapter();
    EXPECT_EQ(assets.door->Value(), 0.0f);
    EXPECT_EQ(assets.medal->Value(), 3.0f);
    EXPECT_EQ(engine::FileSystem::ReadBytes(BlockFile("ACHIEVEMENTS")), achievements);
    // The blocks are reset on disk too. An empty name is still one record, of length 0; an empty
    // list of previous stages is a 0 and a line break, length 2.
    EXPECT_EQ(Body(BlockFile("CH1_STAGE")), "1\n0\n");
    EXPECT_EQ(Body(BlockFile("CH1_PREVIOUS")), "1\n2\n0\n");
}

// A member that has nothing to save.
class NoRecord : public game::PersistentScriptableObject {
public:
    std::optional<std::string> GetObjectDataForSaving() override { return std::nullopt; }
    // Missing data is noted as "-", so that it can be told from an empty record, which arrives as
    // an empty string.
    void LoadObjectFromSavedData(std::optional<std::string_view> data) override { loaded = data ? std::string(*data) : "-"; }
    std::string loaded;
};

TEST_F(PersistenceTest, AMemberWithoutARecordKeepsItsPlace) {
    WriteProfile();
    StartChapter();
    auto none = std::make_shared<NoRecord>();
    // Three entries but two records: the null pointer is skipped, while the member without a
    // record is written with length 0. Without that placeholder Hall would become the first record
    // and no longer line up with its member when loaded.
    persistence->StageBlock().PersistenceList() = {none, nullptr, assets.stageInfo};
    assets.stageInfo->SetStoredStageName("Hall");
    persistence->SaveStageBlock();
    EXPECT_EQ(Body(BlockFile("CH1_STAGE")), "2\n0\n\n4\nHall");
    assets.stageInfo->SetStoredStageName("");
    persistence->LoadStageBlock();
    EXPECT_EQ(none->loaded, "");
    EXPECT_EQ(assets.stageInfo->StoredStageName(), "Hall");
}

TEST_F(PersistenceTest, BlocksWithoutAnIdentifierAreNeverSavedOrLoaded) {
    WriteProfile();
    StartChapter();
    for (const char* id : {"", "   "}) {
        persistence->StageBlock().SetBlockID(id);
        assets.stageInfo->SetStoredStageName("Hall");
        persistence->SaveStageBlock();
        // A load that went ahead would find no file and reset the name; Hall surviving shows that
        // the blank identifier stopped it first. InitAllBlocks needs no file and resets the block
        // all the same.
        persistence->LoadStageBlock();
        EXPECT_EQ(assets.stageInfo->StoredStageName(), "Hall");
        persistence->InitAllBlocks(false, true, false, false, false);
        EXPECT_EQ(assets.stageInfo->StoredStageName(), "");
    }
    EXPECT_EQ(engine::FileSystem::List(ProfilesFolder() / "0").size(), 0u);
}

TEST_F(PersistenceTest, ABlockWithTooFewRecordsKeepsTheLoadedPrefix) {
    WriteProfile();
    StartChapter();
    persistence->PersistenceBlocks()[1].PersistenceList() = {assets.stageInfo, assets.other};
    // One record for two members: the first is loaded, then the records run out. The lamp keeps
    // its 9, so the rest of the block is neither loaded nor reset.
    WriteBody(BlockFile("CH1_OTHER"), "1\n4\nHall");
    assets.lamp->SetValue(9.0f);
    testing_support::LogCapture log;
    persistence->LoadOtherBlocks();
    EXPECT_EQ(assets.stageInfo->StoredStageName(), "Hall");
    EXPECT_EQ(assets.lamp->Value(), 9.0f);
    EXPECT_TRUE(log.Contains("Persistence Load Error ... Inconsistent in block:CH1_OTHER ... skipping block."));
}

TEST_F(PersistenceTest, LoadingAllBlocksAtRunTimeSavesNothingHalfWay) {
    WriteProfile();
    StartChapter();
    PlayAndSave();
    assets.door->SetValue(0.0f);  // a checkpoint: saves door = 0
    assets.lamp->SetValue(8.0f);
    int saves = 0;
    auto sub = checkpoints->SaveGame.Subscribe([&] { ++saves; });
    // A hand-written progress block whose single record is 16 characters long and holds door = 1.
    // Loading it moves the door from 0 to 1, a checkpoint change; a save at that moment could
    // write the unsaved lamp value 8 over the older one in its file.
    WriteBody(BlockFile("CH1_PROGRESS"), "1\n" + std::to_string(std::string("2\ndoor\n1\nlever\n0").size()) +
                                             "\n2\ndoor\n1\nlever\n0");
    persistence->LoadAllBlocks();
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(assets.door->Value(), 1.0f);
    EXPECT_EQ(Body(BlockFile("CH1_OTHER")).find("lamp\n8"), std::string::npos);
    assets.door->SetValue(2.0f);  // after the load checkpoints save again
    EXPECT_EQ(saves, 1);
}

// A member that cannot reset itself.
class FailingReset : public game::PersistentScriptableObject {
public:
    void InitPersistent() override { throw std::runtime_error("reset failed"); }
};

TEST_F(PersistenceTest, ALoadOfAllBlocksThatFailsStillLetsCheckpointsSave) {
    WriteProfile();
    StartChapter();
    PlayAndSave();
    persistence->PersistenceBlocks()[1].PersistenceList().push_back(std::make_shared<FailingReset>());
    std::filesystem::remove(BlockFile("CH1_OTHER"));  // a missing file resets its block
    int saves = 0;
    auto sub = checkpoints->SaveGame.Subscribe([&] { ++saves; });
    // Either outcome is accepted, an exception that escapes or one handled inside. What counts is
    // that the loading flag is cleared on the way out, since checkpoints do not save during a load
    // of all blocks.
    try {
        persistence->LoadAllBlocks();
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(persistence->LoadingAllBlocks());
    assets.door->SetValue(2.0f);  // a checkpoint
    EXPECT_EQ(saves, 1);
}

TEST_F(PersistenceTest, PersistenceNodeSavesAndLoadsEveryBlock) {
    WriteProfile();
    StartChapter();
    game::DataPersistenceLogicNode node;
    assets.medal->SetValue(4.0f);
    assets.stageInfo->SetStoredStageName("Hall");
    // The node saves unless told otherwise; a chapter start writes no files, so those found below
    // come from this call.
    EXPECT_EQ(node.NodeExecutionFinish(), game::NodeSlotEnum::S1);
    for (const char* id : {"CH1_PROGRESS", "CH1_STAGE", "CH1_PREVIOUS", "ACHIEVEMENTS", "CH1_TIME", "CH1_OTHER"})
        EXPECT_TRUE(std::filesystem::exists(BlockFile(id))) << id;
    assets.medal->SetValue(1.0f);
    std::filesystem::remove(BlockFile("CH1_STAGE"));
    node.SetPersistenceOperation(game::DataPersistenceOperationEnum::LoadAll);
    EXPECT_EQ(node.NodeExecutionFinish(), game::NodeSlotEnum::S1);
    EXPECT_EQ(assets.medal->Value(), 4.0f);
    EXPECT_EQ(assets.stageInfo->StoredStageName(), "");  // a missing file resets its block
    EXPECT_FALSE(persistence->InLoadPhase());             // the load phase stays closed
}

// A save of every block killed after each file in turn: every file is whole, the files written before
// the kill hold their new text and the others their old one.
TEST_F(PersistenceTest, ASaveOfAllBlocksKilledBetweenFilesLeavesEveryFileWholeOldOrNew) {
    GTEST_FLAG_SET(death_test_style, "fast");  // the child saves into this test's own folder
    WriteProfile();
    StartChapter();
    PlayAndSave();
    // In the order the save writes them.
    const std::vector<std::string> blocks{"CH1_PROGRESS", "ACHIEVEMENTS", "CH1_STAGE", "CH1_PREVIOUS", "CH1_TIME", "CH1_OTHER"};
    std::map<std::string, std::string> oldBytes;
    std::map<std::string, std::string> oldBodies;
    for (const auto& b : blocks) {
        oldBytes[b] = *engine::FileSystem::ReadBytes(BlockFile(b));
        oldBodies[b] = Body(BlockFile(b));
    }
    const auto restore = [&] {
        for (const auto& b : blocks) ASSERT_TRUE(engine::FileSystem::WriteAtomic(BlockFile(b), oldBytes[b]));
    };
    Scramble();
    assets.previous->savedPreviousStages.SetItem("Hall", "Window");
    std::vector<std::map<std::string, std::string>> afterKill;
    for (std::size_t kill = 1; kill <= blocks.size(); ++kill) {
        restore();
        // The child is a fork, so its save changes the files but not this process's memory: the
        // next round and the final save start from the same scrambled values.
        EXPECT_EXIT(
            {
                std::size_t written = 0;
                auto sub = engine::FileSystem::written().Subscribe([&](const std::filesystem::path&) {
                    // SIGKILL cannot be caught, so no handler or destructor gets to tidy up. The
                    // event fires once a file is in place, so kill = 3 leaves the first three
                    // files new.
                    if (++written == kill) std::raise(SIGKILL);
                });
                persistence->SaveAllBlocks(true, true, true, true, true);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        auto& bodies = afterKill.emplace_back();
        for (const auto& b : blocks) bodies[b] = Body(BlockFile(b));
        // As many files as blocks means that no temporary file was left beside them.
        EXPECT_EQ(engine::FileSystem::List(ProfilesFolder() / "0").size(), blocks.size()) << "after " << kill;
    }
    restore();
    persistence->SaveAllBlocks(true, true, true, true, true);
    std::map<std::string, std::string> newBodies;
    int changed = 0;
    for (const auto& b : blocks) {
        newBodies[b] = Body(BlockFile(b));
        ASSERT_FALSE(newBodies[b].empty());
        if (newBodies[b] != oldBodies[b]) ++changed;
    }
    EXPECT_GE(changed, 4) << "most blocks change, so old and new texts tell apart";
    for (std::size_t k = 0; k < afterKill.size(); ++k) {
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const std::string& b = blocks[i];
            SCOPED_TRACE(b + " after a kill at file " + std::to_string(k + 1));
            // k counts from 0, so k = 2 is the kill at the third file: CH1_PROGRESS, ACHIEVEMENTS
            // and CH1_STAGE are new, the last three old.
            EXPECT_EQ(afterKill[k][b], i <= k ? newBodies[b] : oldBodies[b]);
        }
    }
}

TEST(RecordTest, StageRecordKeepsTheFirstLine) {
    game::PersistentStageInfo info;
    info.LoadObjectFromSavedData(std::string_view("Hall\nCellar"));
    EXPECT_EQ(info.StoredStageName(), "Hall");
    // A carriage return before the line break is dropped too.
    info.LoadObjectFromSavedData(std::string_view("Desk\r\nx"));
    EXPECT_EQ(info.StoredStageName(), "Desk");
    info.LoadObjectFromSavedData(std::nullopt);
    EXPECT_EQ(info.StoredStageName(), "");
}

TEST(RecordTest, PreviousStagesRecord) {
    game::PersistentPreviousStagesInfo info;
    EXPECT_EQ(*info.GetObjectDataForSaving(), "0\n");
    info.LoadObjectFromSavedData(std::string_view("0\n"));
    EXPECT_EQ(info.savedPreviousStages.Count(), 0);
    info.LoadObjectFromSavedData(std::string_view("2\nA\nB\nC\nD"));
    EXPECT_EQ(*info.GetObjectDataForSaving(), "2\nA\nB\nC\nD");
    // In turn: a count that is no number, a second key without its value, the key A twice, and a
    // negative count. Each leaves the dictionary empty, though it held two entries before the
    // first, and logs one message.
    for (const char* bad : {"x\nA\nB", "2\nA\nB\nC", "2\nA\nB\nA\nC", "-1\n"}) {
        testing_support::LogCapture log;
        info.LoadObjectFromSavedData(std::string_view(bad));
        EXPECT_EQ(info.savedPreviousStages.Count(), 0) << bad;
        EXPECT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 1) << bad;
    }
}

TEST(RecordTest, TimeRecordUsesTheCultureAndCountsGarbageAsALongTime) {
    progress_test::TempDataFolder folder;
    game::PersistentChapterTimeCounter counter;
    counter.SetTime(1.25f);
    EXPECT_EQ(*counter.GetObjectDataForSaving(), "1.25");
    engine::Culture::SetCurrent(engine::Culture::ForName("cs-CZ"));
    EXPECT_EQ(*counter.GetObjectDataForSaving(), "1,25");
    // A decimal point is still read correctly under a culture that writes a comma, so a record
    // saved before the switch loads after it.
    counter.LoadObjectFromSavedData(std::string_view("3.5"));
    EXPECT_EQ(counter.Time(), 3.5f);
    // Unreadable text becomes a very long time, while an empty record counts as zero.
    counter.LoadObjectFromSavedData(std::string_view("later"));
    EXPECT_EQ(counter.Time(), 9999999.0f);
    counter.LoadObjectFromSavedData(std::string_view(""));
    EXPECT_EQ(counter.Time(), 0.0f);
}

}  // namespace
