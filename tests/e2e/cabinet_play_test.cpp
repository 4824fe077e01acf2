// The sample's cabinet played through: entered from the hall, its tile carried round by the disc to
// the far line, the end signal recorded and saved; then resumed, with the cabinet put back solved by
// the chapter's start graph. The resume's scene is read after its last frame.

#include <gtest/gtest.h>

#include <string>

#include "app/input_script.h"
#include "content/cabinet_content.h"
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

class CabinetPlay : public PlayFixture {};

TEST_F(CabinetPlay, TheTileCarriedRoundSolvesTheCabinetAndTheResumeFindsItSolved) {
    const fs::path data = root / "data";
    const PlayRun run = Play(Script("cabinet.txt"), data);
    ASSERT_EQ(run.code, 0) << run.trace;
    std::size_t at = 0;
    ASSERT_GE(run.FrameOf("stage left Hall, entered Cabinet", 0, &at), 0) << run.trace;
    const int right = run.FrameOf("signal \"cabinet_tile_right\" to Stage Cabinet", at, &at);
    ASSERT_GE(right, 0) << run.trace;
    EXPECT_EQ(run.FrameOf("signal \"cabinet_solved\" to Stage Cabinet", at, &at), right);
    EXPECT_EQ(run.FrameOf("value CabinetSolved = 1", at), right);
    EXPECT_EQ(run.FrameOf("saved Profiles/0/INTRO_PROGRESS", at), right);
    EXPECT_EQ(run.FrameOf("checkpoint", at), right);
    EXPECT_FALSE(run.Has("cabinet_tile_wrong")) << run.trace;
    EXPECT_FALSE(run.Has("stage left Cabinet")) << "no press on the cabinet's pieces counts as a tap";

    // The resume, played here so that its scene can be read after the last frame.
    Resume(data);
    engine::GameObject* tile = engine::GameObject::Find("Cabinet tile");
    engine::GameObject* place = engine::GameObject::Find("Cabinet tile solved");
    engine::GameObject* disc = engine::GameObject::Find("Cabinet disc");
    ASSERT_TRUE(tile && place && disc);
    EXPECT_LT((tile->transform()->position() - place->transform()->position()).Magnitude(), 1e-4f);
    EXPECT_NEAR(tile->transform()->eulerAngles().z, 180.0f, 0.01f);
    EXPECT_NEAR(disc->transform()->eulerAngles().z, 180.0f, 0.01f);
}

}  // namespace
}  // namespace e2e_test
