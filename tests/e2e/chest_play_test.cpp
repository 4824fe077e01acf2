// The sample's chest played through: entered from the hall, its marker walked over the lid by the
// arrow buttons until only its own tile is open, the end signal recorded and saved; then resumed, with
// the solved chest not entered again.

#include <gtest/gtest.h>

#include "play_fixture.h"

namespace e2e_test {
namespace {

class ChestPlay : public PlayFixture {};

TEST_F(ChestPlay, TheArrowsCoverTheLidAndTheResumeFindsTheChestSolved) {
    const fs::path data = root / "data";
    const PlayRun run = Play(Script("chest.txt"), data);
    ASSERT_EQ(run.code, 0) << run.trace;
    std::size_t at = 0;
    ASSERT_GE(run.FrameOf("tap 300 540, hits Chest door", 0, &at), 0) << run.trace;
    ASSERT_GE(run.FrameOf("stage left Hall, entered Chest", at, &at), 0) << run.trace;
    for (const char* arrow : {"CLICKED_RIGHT", "CLICKED_RIGHT", "CLICKED_DOWN", "CLICKED_UP"})
        ASSERT_GE(run.FrameOf(std::string("signal \"") + arrow + "\" to Stage Chest", at + 1, &at), 0) << arrow << run.trace;
    const int up = run.FrameOf("signal \"CLICKED_UP\"");
    const int solved = run.FrameOf("signal \"chest_solved\" to Stage Chest", at, &at);
    ASSERT_GE(solved, 0) << run.trace;
    EXPECT_GT(solved - up, 2 * 60) << "after the seven finish rings";
    const int rings = run.FrameOf("audio started \"chest_tile_mg_finish_S\"");
    EXPECT_GT(rings, up);
    EXPECT_LT(rings, solved);
    EXPECT_EQ(run.FrameOf("value ChestSolved = 1", at), solved);
    EXPECT_EQ(run.FrameOf("saved Profiles/0/INTRO_PROGRESS", at), solved);
    EXPECT_EQ(run.FrameOf("checkpoint", at), solved);
    EXPECT_FALSE(run.Has("signal \"Chest lid\"")) << "never stuck";
    EXPECT_FALSE(run.Has("stage left Chest")) << "no press on an arrow counts as a tap";
    EXPECT_NE(SaveBody(data / "Profiles" / "0" / "INTRO_PROGRESS").find("ChestSolved"), std::string::npos);

    const PlayRun resume = Play(Script("chest_resume.txt"), data);
    ASSERT_EQ(resume.code, 0) << resume.trace;
    std::size_t from = 0;
    ASSERT_GE(resume.FrameOf("value ChestSolved = 1", 0, &from), 0) << resume.trace;
    ASSERT_GE(resume.FrameOf("entered Chest", from, &from), 0) << resume.trace;
    ASSERT_GE(resume.FrameOf("tap 1318 540, hits nothing", from, &from), 0) << resume.trace;
    EXPECT_GE(resume.FrameOf("stage left Chest, entered Hall", from), 0) << resume.trace;
    EXPECT_FALSE(resume.Has("CLICKED_")) << resume.trace;
}

}  // namespace
}  // namespace e2e_test
