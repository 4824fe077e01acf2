// Opening the drawer finishes the sample chapter: the achievement is unlocked and the finished chapter
// reported to analytics in the release frame; a resumed run that opens the drawer again reports neither.

#include <gtest/gtest.h>

#include "play_fixture.h"

namespace e2e_test {
namespace {

class ChapterFinishTest : public PlayFixture {};

TEST_F(ChapterFinishTest, TheFirstOpeningUnlocksTheAchievementAndReportsTheChapterOnce) {
    const fs::path data = root / "data";
    const PlayRun first = Play(Script("play_through.txt"), data);
    ASSERT_EQ(first.code, 0);
    const int release = first.FrameOf("trigger DrawerLinear");
    ASSERT_GE(release, 0) << first.trace;
    EXPECT_EQ(first.FrameOf("achievement unlocked ACH_INTRO_DRAWER"), release) << first.trace;
    EXPECT_EQ(first.FrameOf("analytics finishChapter ChapterIndex=0"), release) << first.trace;

    const PlayRun second = Play(Script("resume.txt"), data);
    ASSERT_EQ(second.code, 0);
    EXPECT_GE(second.FrameOf("trigger DrawerLinear"), 0) << second.trace;
    EXPECT_FALSE(second.Has("achievement unlocked")) << second.trace;
    EXPECT_FALSE(second.Has("analytics ")) << second.trace;
}

}  // namespace
}  // namespace e2e_test
