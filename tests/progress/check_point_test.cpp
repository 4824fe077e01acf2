#include <gtest/gtest.h>

#include "chapter_fixture.h"
#include "engine/time.h"
#include "support/log_capture.h"

namespace {

// An "other" block member that notes what the progress file held when the other blocks were saved.
class SaveOrderProbe : public game::PersistentScriptableObject {
public:
    explicit SaveOrderProbe(std::filesystem::path progressFile) : progressFile_(std::move(progressFile)) {}
    std::optional<std::string> GetObjectDataForSaving() override {
        progressAtSave.push_back(progress_test::EnvelopeBody(progressFile_));
        return "probe";
    }
    std::vector<std::string> progressAtSave;

private:
    std::filesystem::path progressFile_;
};

class CheckPointTest : public progress_test::ChapterTest {
protected:
    void SetUp() override {
        WriteProfile();
        StartChapter();
    }
};

TEST_F(CheckPointTest, ACheckpointWritesProgressThenTheOtherBlocksWithThePlayTime) {
    auto probe = std::make_shared<SaveOrderProbe>(BlockFile("CH1_PROGRESS"));
    persistence->PersistenceBlocks()[1].PersistenceList().push_back(probe);
    for (int i = 0; i < 50; ++i) rt.Step(0.1f);  // 5 s of play
    rt.SetTimeScale(0.0f);
    for (int i = 0; i < 50; ++i) rt.Step(0.1f);  // paused: not counted
    rt.SetTimeScale(1.0f);
    rt.Step(0.1f);

    testing_support::LogCapture log;
    assets.lever->SetValue(1.0f);  // not a checkpoint: logged, not saved
    EXPECT_TRUE(log.Contains("PROGRESSNODE | Value node name: lever value: 1 stage: "));
    EXPECT_FALSE(std::filesystem::exists(BlockFile("CH1_PROGRESS")));
    EXPECT_TRUE(probe->progressAtSave.empty());

    assets.door->SetValue(1.0f);
    const std::string progress = Body(BlockFile("CH1_PROGRESS"));
    EXPECT_NE(progress.find("door\n1"), std::string::npos);
    ASSERT_EQ(probe->progressAtSave.size(), 1u);
    EXPECT_EQ(probe->progressAtSave[0], progress);  // progress was on disk before the other blocks
    float stored = 0.0f;
    const std::string timeFile = Body(BlockFile("CH1_TIME"));
    ASSERT_TRUE(engine::Culture::Invariant().ParseFloat(timeFile.substr(timeFile.rfind('\n') + 1), stored));
    EXPECT_NEAR(stored, 5.1f + 0.02f, 0.01f);
    EXPECT_NEAR(time->PlayTime(), stored, 1e-4f);

    // A second save in the same frame adds no time; setting the same value saves nothing.
    time->savePlayTime();
    EXPECT_NEAR(assets.time->Time(), stored, 1e-4f);
    assets.door->SetValue(1.0f);
    EXPECT_EQ(probe->progressAtSave.size(), 2u);
}

TEST_F(CheckPointTest, TotalPlayTimeSumsEveryTimeFileOfTheProfile) {
    WriteBody(BlockFile("CH2_TIME"), "1\n2\n10");
    WriteBody(BlockFile("ch3_time "), "1\n3\n2.5");
    WriteBody(BlockFile("CH4_TIME"), "1\n3\nabc");
    WriteBody(BlockFile("CH4_OTHER"), "1\n2\n99");
    WriteBody(BlockFile("CH5_TIME"), "0");
    // A whole copy left by an interrupted save of a time block is no block of its own.
    WriteBody(BlockFile(".CH2_TIME.tmp4242-0"), "1\n2\n10");
    EXPECT_FLOAT_EQ(game::TimeManager::getTotalPlayTime(), 10.0f + 2.5f + 9999999.0f);
    std::filesystem::remove_all(ProfilesFolder() / "0");
    EXPECT_FLOAT_EQ(game::TimeManager::getTotalPlayTime(), 0.0f);
}

}  // namespace
