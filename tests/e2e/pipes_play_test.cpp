// The sample's pipe played through: entered from the hall by its door, the upper segment turned, the
// handle moved down and the lower segment turned back, the end signal recorded and saved; then
// resumed, with the pipe put back solved by the chapter's start graph. The resume's scene is read
// after its last frame.

#include <gtest/gtest.h>

#include <string>

#include "app/input_script.h"
#include "content/content.h"
#include "engine/file_system.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/transform.h"
#include "play_fixture.h"

namespace e2e_test {
namespace {

class PipesPlay : public PlayFixture {};

TEST_F(PipesPlay, TheTwoTurnsAndTheHandleMoveSolveThePipeAndTheResumeFindsItSolved) {
    const fs::path data = root / "data";
    const PlayRun run = Play(Script("pipes.txt"), data);
    ASSERT_EQ(run.code, 0) << run.trace;
    std::size_t at = 0;
    ASSERT_GE(run.FrameOf("stage left Hall, entered Pipes", 0, &at), 0) << run.trace;
    const int solved = run.FrameOf("signal \"pipes_solved\" to Stage Pipes", at, &at);
    ASSERT_GE(solved, 0) << run.trace;
    const std::size_t signalLine = at;
    EXPECT_EQ(run.FrameOf("value PipesSolved = 1", at), solved);
    EXPECT_EQ(run.FrameOf("saved Profiles/0/INTRO_PROGRESS", at), solved);
    EXPECT_EQ(run.FrameOf("checkpoint", at), solved);
    EXPECT_EQ(run.FrameOf("signal \"pipes_solved\"", signalLine + 1), -1) << "the end signal goes out once";
    EXPECT_FALSE(run.Has("stage left Pipes")) << "no drag on the handle counts as a tap";

    Resume(data);
    engine::GameObject* upper = engine::GameObject::Find("Pipe upper segment");
    engine::GameObject* lower = engine::GameObject::Find("Pipe lower segment");
    engine::GameObject* handle = engine::GameObject::Find("Pipe handle");
    engine::GameObject* place = engine::GameObject::Find("Pipe handle solved");
    ASSERT_TRUE(upper && lower && handle && place);
    EXPECT_NEAR(upper->transform()->localEulerAngles().z, 90.0f, 0.01f);
    EXPECT_NEAR(lower->transform()->localEulerAngles().z, 270.0f, 0.01f);
    EXPECT_LT((handle->transform()->position() - place->transform()->position()).Magnitude(), 1e-4f);
}

}  // namespace
}  // namespace e2e_test
