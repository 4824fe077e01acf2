// The sample's sliding lid played through: entered from the hall, put in order by three slides,
// the end signal recorded and saved; then resumed, with the pieces put in their final cells by the
// chapter's start graph and the solved lid left untouchable.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/transform.h"
#include "play_fixture.h"

namespace e2e_test {
namespace {

class SlidingLidPlay : public PlayFixture {};

TEST_F(SlidingLidPlay, ThreeSlidesSolveTheLidAndTheResumeFindsItSolved) {
    const fs::path data = root / "data";
    const PlayRun run = Play(Script("sliding_lid.txt"), data);
    ASSERT_EQ(run.code, 0) << run.trace;
    std::size_t at = 0;
    ASSERT_GE(run.FrameOf("script line 14: tap 1300 800, hits Sliding lid door", 0, &at), 0) << run.trace;
    ASSERT_GE(run.FrameOf("stage left Hall, entered Lid", at, &at), 0) << run.trace;
    for (const char* piece : {"hits Lid piece 3", "hits Lid piece 6", "hits Lid piece 7"})
        ASSERT_GE(run.FrameOf(piece, at, &at), 0) << piece << "\n" << run.trace;
    const int solved = run.FrameOf("signal \"lid_solved\" to Stage Lid", at, &at);
    ASSERT_GE(solved, 0) << run.trace;
    EXPECT_EQ(run.FrameOf("value LidSolved = 1", at), solved);
    EXPECT_EQ(run.FrameOf("saved Profiles/0/INTRO_PROGRESS", at), solved);
    EXPECT_EQ(run.FrameOf("checkpoint", at), solved);
    EXPECT_EQ(std::count_if(run.lines.begin(), run.lines.end(),
                            [](const std::string& l) { return l.find("signal \"lid_solved\"") != std::string::npos; }),
              1);
    EXPECT_FALSE(run.Has("stage left Lid")) << "no slide counts as a tap";

    // The resume, played here so that its scene can be read after the last frame.
    Resume(data);
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* piece = engine::GameObject::Find("Lid piece " + std::to_string(i));
        engine::GameObject* cell = engine::GameObject::Find("Lid cell " + std::to_string(i));
        ASSERT_TRUE(piece && cell) << i;
        EXPECT_LT((piece->transform()->position() - cell->transform()->position()).Magnitude(), 1e-4f) << i;
        EXPECT_FALSE(piece->GetComponent<engine::Collider>()->enabled()) << i;
    }
}

}  // namespace
}  // namespace e2e_test
