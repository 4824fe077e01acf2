// The sample's fluid tanks played through: entered from the hall, the left tank poured into the middle
// one and the middle one into the right one, the end signal recorded and saved; then resumed, with the
// tanks shown solved by the chapter's start graph. The resume's scene is read after its last frame.

#include <gtest/gtest.h>

#include <string>

#include "app/input_script.h"
#include "content/content.h"
#include "engine/animation/animator.h"
#include "engine/file_system.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "play_fixture.h"
#include "puzzles/ch6/ch6_timeshift_fluid_mg_action_animator.h"

namespace e2e_test {
namespace {

class TanksPlay : public PlayFixture {};

TEST_F(TanksPlay, TwoPoursSolveTheTanksAndTheResumeShowsThemSolved) {
    const fs::path data = root / "data";
    const PlayRun run = Play(Script("tanks.txt"), data);
    ASSERT_EQ(run.code, 0) << run.trace;
    std::size_t at = 0;
    ASSERT_GE(run.FrameOf("tap 300 300, hits Tank door", 0, &at), 0) << run.trace;
    ASSERT_GE(run.FrameOf("stage left Hall, entered Tanks", at, &at), 0) << run.trace;
    // Each pull of the valve pours once, with its sound; the second one solves the tanks.
    std::size_t pour = at;
    const int first = run.FrameOf("audio started \"upper_liquid_S\"", at, &pour);
    EXPECT_EQ(run.FrameOf("immediate trigger Tank valve", at), first) << run.trace;
    const int second = run.FrameOf("audio started \"upper_liquid_S\"", pour + 1, &pour);
    ASSERT_GT(second, first) << run.trace;
    EXPECT_EQ(run.FrameOf("signal \"tanks_solved\"", at, &at), second) << run.trace;
    EXPECT_EQ(run.FrameOf("value TanksSolved = 1", at), second);
    EXPECT_EQ(run.FrameOf("saved Profiles/0/INTRO_PROGRESS", at), second);
    EXPECT_EQ(run.FrameOf("checkpoint", at), second);
    EXPECT_FALSE(run.Has("stage left Tanks")) << "no press on the tanks' knobs counts as a tap";

    // The resume, played here so that its scene can be read after the last frame.
    Resume(data);
    engine::GameObject* tanks = engine::GameObject::Find("Tanks minigame");
    ASSERT_TRUE(tanks);
    auto* mg = tanks->GetComponent<game::CH6_TimeshiftFluidMGActionAnimator>();
    ASSERT_TRUE(mg);
    EXPECT_EQ(mg->LeftTube.CurrentState, 3);
    EXPECT_EQ(mg->MidTube.CurrentState, 0);
    EXPECT_EQ(mg->RightTube.CurrentState, 10);
    const char* columns[] = {"Tank left column", "Tank middle column", "Tank right column"};
    const float shown[] = {0.3f, 0.0f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* column = engine::GameObject::Find(columns[i]);
        ASSERT_TRUE(column);
        EXPECT_FLOAT_EQ(column->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime, shown[i]) << columns[i];
    }
}

}  // namespace
}  // namespace e2e_test
