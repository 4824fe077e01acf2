// The sample's key played through: found by the window, viewed, tried beside the box and used on its
// lock, the desk's hint shown; then resumed, with the key used and its slot empty. Assertions read
// the trace and the files only.

#include <gtest/gtest.h>

#include "play_fixture.h"

namespace e2e_test {
namespace {

class InventoryPlay : public PlayFixture {
protected:
    // The script's lines up to and including the first line that contains text, and one more.
    static std::string ScriptUpTo(const std::string& script, const std::string& text) {
        const auto at = script.find(text);
        const auto end = script.find('\n', script.find('\n', at) + 1);
        return script.substr(0, end + 1);
    }
};

TEST_F(InventoryPlay, TheKeyIsFoundViewedTriedAndUsedThenTheResumeHasItUsed) {
    const fs::path data = root / "data";
    const PlayRun run = Play(Script("inventory.txt"), data);
    ASSERT_EQ(run.code, 0) << run.trace;
    std::size_t at = 0;
    ASSERT_GE(run.FrameOf("scene loaded \"Introduction\"", 0, &at), 0) << run.trace;
    const std::size_t chapter = at;

    // Found by the window: announced, and taken once the player has pressed.
    const int found = run.FrameOf("inventory [Key]", chapter, &at);
    EXPECT_EQ(run.FrameOf("stage left Desk, entered Window", chapter), found) << run.trace;
    EXPECT_EQ(run.FrameOf("audio started \"ui_item_take_S\"", chapter), found) << run.trace;
    EXPECT_FALSE(run.Has("is not in the catalogue")) << run.trace;
    EXPECT_GT(run.FrameOf("value KeyTaken = 1", at), found);

    // Viewed on its own stage, and back to the desk.
    const int opened = run.FrameOf("item view opened Key", at, &at);
    ASSERT_GE(opened, 0) << run.trace;
    EXPECT_EQ(run.FrameOf("signal \"sys_itemInstanceCreated\" to Key model(Clone)", at), opened);
    EXPECT_EQ(run.FrameOf("stage left Desk, entered Key view", at), opened);
    const int closed = run.FrameOf("item view closed", at, &at);
    EXPECT_EQ(run.FrameOf("stage left Key view, entered Desk", chapter), closed);

    // The drop beside the box sends nothing; the drop on the lock opens the box and uses the key up.
    const std::size_t afterClose = at;
    const int used = run.FrameOf("signal \"key_used\" to Stage Desk", at, &at);
    ASSERT_GT(used, closed) << run.trace;
    EXPECT_EQ(run.FrameOf("signal", afterClose), used) << "no signal before the drop on the lock";
    EXPECT_EQ(run.FrameOf("inventory []", at), used);
    EXPECT_EQ(run.FrameOf("value BoxOpened = 1", at), used);
    EXPECT_EQ(run.FrameOf("saved Profiles/0/INTRO_PROGRESS", at), used);
    EXPECT_EQ(run.FrameOf("checkpoint", at), used);
    EXPECT_NE(SaveBody(data / "Profiles" / "0" / "INTRO_PROGRESS").find("BoxOpened\n1"), std::string::npos);

    // The drawer stays shut, so the desk's hint is offered and its text shown on the press.
    EXPECT_GT(run.FrameOf("hint text \"HintDrawer\"", at), used) << run.trace;
    EXPECT_FALSE(run.Has("stage left Key view, entered Window")) << "taps on the interface never reach the stage";

    // The resume: the box is open, the key used, its slot empty.
    const PlayRun resume = Play(Script("resume.txt"), data);
    ASSERT_EQ(resume.code, 0) << resume.trace;
    ASSERT_GE(resume.FrameOf("scene loaded \"Introduction\"", 0, &at), 0) << resume.trace;
    EXPECT_GE(resume.FrameOf("value BoxOpened = 1", at), 0) << resume.trace;
    EXPECT_GE(resume.FrameOf("inventory []", at), 0) << resume.trace;
    EXPECT_FALSE(resume.Has("inventory [Key]")) << resume.trace;
}

TEST_F(InventoryPlay, AKeyTakenButNotUsedComesBackSilentlyWhileTheChapterLoads) {
    const fs::path data = root / "data";
    const std::string script = ScriptUpTo(Script("inventory.txt"), "closes the announcement");
    const PlayRun first = Play(script, data);
    ASSERT_EQ(first.code, 0) << first.trace;
    ASSERT_TRUE(first.Has("value KeyTaken = 1")) << first.trace;

    const PlayRun resume = Play(Script("resume.txt"), data);
    std::size_t at = 0;
    ASSERT_GE(resume.FrameOf("scene loaded \"Introduction\"", 0, &at), 0) << resume.trace;
    const int started = resume.FrameOf("signal \"sys_stageManagerStarted\" to Stages", at, &at);
    EXPECT_EQ(resume.FrameOf("inventory [Key]", at), started) << resume.trace;
}

}  // namespace
}  // namespace e2e_test
