// The sounds of the sample chapter, read from the trace: the desk's graph starts its clock on entry and
// stops it on leaving, and the drawer sounds while it slides.

#include <gtest/gtest.h>

#include <string>

#include "app/input_script.h"
#include "play_fixture.h"

namespace {

class ChapterSounds : public e2e_test::PlayFixture {
protected:
    // The frame count of the script up to and including the first line that starts with word.
    static int FramesThrough(const std::string& script, const std::string& word) {
        const std::size_t line = script.find("\n" + word) + 1;
        const std::string upTo = script.substr(0, script.find('\n', line) + 1);
        std::string error;
        const auto prefix = app::InputScript::Parse(upTo, 1.0f / 60.0f, error);
        EXPECT_TRUE(prefix) << error;
        return prefix ? prefix->FrameCount() : -1;
    }
};

TEST_F(ChapterSounds, TheClockTicksAtTheDeskAndTheDrawerSoundsWhileItSlides) {
    const std::string script = e2e_test::Script("chapter_sounds.txt");
    const auto data = root / "data";
    const e2e_test::PlayRun run = Play(script, data);
    ASSERT_EQ(run.code, 0) << run.trace;
    std::size_t chapter = 0;
    ASSERT_GE(run.FrameOf("scene loaded \"Introduction\"", 0, &chapter), 0) << run.trace;

    const int desk = run.FrameOf("stage left Hall, entered Desk", chapter);
    ASSERT_GE(desk, 0) << run.trace;
    EXPECT_EQ(run.FrameOf("audio started \"desk_clock_S\"", chapter), desk) << run.trace;

    const int release = FramesThrough(script, "drag ");
    const int slideStarted = run.FrameOf("audio started \"drawer_slide\" on Drawer", chapter);
    const int slideStopped = run.FrameOf("audio stopped \"drawer_slide\" on Drawer", chapter);
    EXPECT_GT(slideStarted, desk) << run.trace;
    EXPECT_LE(slideStarted, release);
    // After the movement the loop fades out and stops a second after it fell silent.
    EXPECT_GT(slideStopped, slideStarted + 60);
    EXPECT_LE(slideStopped, release + 30 + 60 + 2);

    const int window = run.FrameOf("stage left Desk, entered Window", chapter);
    ASSERT_GT(window, slideStopped) << run.trace;
    const int clockStopped = run.FrameOf("audio stopped \"desk_clock_S\"", chapter);
    EXPECT_GT(clockStopped, window) << "the clock fades out over a quarter second first";
    EXPECT_LE(clockStopped, window + 17);

    // Resuming at the desk starts its clock again; restoring the drawer while the chapter loads is silent.
    const e2e_test::PlayRun resumed = Play(e2e_test::Script("resume.txt"), data);
    ASSERT_EQ(resumed.code, 0);
    std::size_t loaded = 0;
    ASSERT_GE(resumed.FrameOf("scene loaded \"Introduction\"", 0, &loaded), 0) << resumed.trace;
    EXPECT_EQ(resumed.FrameOf("audio started \"desk_clock_S\"", loaded), resumed.FrameOf("entered Desk", loaded)) << resumed.trace;
    EXPECT_LT(resumed.FrameOf("\"drawer_slide\""), 0) << resumed.trace;
}

}  // namespace
