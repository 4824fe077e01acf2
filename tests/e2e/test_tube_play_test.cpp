// The sample's test tube played through: entered from the hall, let go beside its rack (it goes back)
// and then carried into the rack, the end signal recorded and saved; then resumed, with the tube put
// back in the rack, untouchable, by the chapter's start graph. The resume's scene is read after its
// last frame.

#include <gtest/gtest.h>

#include <string>

#include "content/test_tube_content.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "play_fixture.h"

namespace e2e_test {
namespace {

class TestTubePlay : public PlayFixture {};

TEST_F(TestTubePlay, TheTubeCarriedIntoItsRackIsSavedAndTheResumeFindsItThere) {
    const fs::path data = root / "data";
    const PlayRun run = Play(Script("test_tube.txt"), data);
    ASSERT_EQ(run.code, 0) << run.trace;
    std::size_t at = 0;
    ASSERT_GE(run.FrameOf("tap 300 800, hits Laboratory door", 0, &at), 0) << run.trace;
    ASSERT_GE(run.FrameOf("stage left Hall, entered TestTube", at, &at), 0) << run.trace;
    ASSERT_GE(run.FrameOf("press 712 540, hits Test tube", at, &at), 0) << run.trace;
    // Let go beside the rack, the tube goes back to its rest, where the second press finds it.
    ASSERT_GE(run.FrameOf("press 712 540, hits Test tube", at + 1, &at), 0) << run.trace;
    const int release = run.FrameOf("script line 30: release", at, &at);
    ASSERT_GE(release, 0) << run.trace;
    EXPECT_EQ(run.FrameOf("signal \"test_tube_placed\"", 0), release) << run.trace;
    EXPECT_EQ(run.FrameOf("value TestTubePlaced = 1", at), release);
    EXPECT_EQ(run.FrameOf("saved Profiles/0/INTRO_PROGRESS", at), release);
    EXPECT_EQ(run.FrameOf("checkpoint", at), release);
    EXPECT_FALSE(run.Has("stage left TestTube")) << "no drag of the tube counts as a tap";

    // The resume, played here so that its scene can be read after the last frame.
    Resume(data);
    engine::GameObject* tube = engine::GameObject::Find("Test tube");
    engine::GameObject* rack = engine::GameObject::Find("Test tube rack");
    ASSERT_TRUE(tube && rack);
    EXPECT_EQ(tube->transform()->position(), rack->transform()->position());
    EXPECT_FALSE(tube->GetComponent<engine::Collider>()->enabled());
}

}  // namespace
}  // namespace e2e_test
