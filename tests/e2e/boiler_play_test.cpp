// The sample's boiler played through: entered from the hall, the pump stroked once and the three
// levers pulled in their order, the end signal recorded and saved, and the viola above it pushed;
// then resumed, with the boiler shown burning by the chapter's start graph. The resume's scene is
// read after its last frame.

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
#include "puzzles/ch6/ch6_boiler_mg_action_animator.h"
#include "puzzles/props/controller_keys.h"

namespace e2e_test {
namespace {

class BoilerPlay : public PlayFixture {};

TEST_F(BoilerPlay, TubesLitInTheirOrderSolveTheBoilerAndTheResumeShowsItBurning) {
    const fs::path data = root / "data";
    const PlayRun run = Play(Script("boiler.txt"), data);
    ASSERT_EQ(run.code, 0) << run.trace;
    std::size_t at = 0;
    ASSERT_GE(run.FrameOf("tap 1620 300, hits Boiler door", 0, &at), 0) << run.trace;
    ASSERT_GE(run.FrameOf("signal \"BoilerInit\" to Stage Boiler", at, &at), 0) << run.trace;
    ASSERT_GE(run.FrameOf("hits Boiler pump knob", at, &at), 0) << run.trace;
    // Each lever lights its tube in turn, as the tube's signal and the ignition sound tell.
    for (int tube = 0; tube < 3; ++tube) {
        const std::string signal = "signal \"boiler_tube_" + std::to_string(tube) + "\" to Stage Boiler";
        const int lit = run.FrameOf(signal, at, &at);
        ASSERT_GT(lit, 0) << signal << "\n" << run.trace;
        EXPECT_EQ(run.FrameOf("immediate trigger Boiler lever " + std::to_string(tube), at), lit);
        EXPECT_GE(run.FrameOf("audio started \"boiler_tube_ignite_S\"", at - 2), 0);
    }
    const int solved = run.FrameOf("signal \"boiler_solved\" to Stage Boiler", at, &at);
    EXPECT_EQ(solved, run.FrameOf("signal \"boiler_tube_2\""));
    EXPECT_EQ(run.FrameOf("value BoilerSolved = 1", at), solved);
    EXPECT_EQ(run.FrameOf("saved Profiles/0/INTRO_PROGRESS", at), solved);
    EXPECT_EQ(run.FrameOf("checkpoint", at), solved);
    EXPECT_FALSE(run.Has("resetPipes")) << "no tube was lit out of turn";
    EXPECT_GT(run.FrameOf("signal \"StartPushKey\""), solved) << "the viola waits for the solved boiler";

    // The viola's keys, pushed after the solve: each push reports its start and end and asks for the
    // pedal, which the graph records once.
    const int pushed = run.FrameOf("tap 960 883, hits Boiler viola key face 1", at, &at);
    ASSERT_GT(pushed, 0) << run.trace;
    EXPECT_EQ(run.FrameOf("signal \"StartPushKey\" to Stage Boiler", at, &at), pushed);
    const int ended = run.FrameOf("signal \"EndPushKey\" to Stage Boiler", at, &at);
    EXPECT_GT(ended, pushed);
    EXPECT_EQ(run.FrameOf("signal \"CheckPedalReady\" to Stage Boiler", at, &at), ended);
    EXPECT_EQ(run.FrameOf("value BoilerPedalReady = 1", at), ended);
    EXPECT_EQ(run.FrameOf("checkpoint", at), ended);
    EXPECT_GT(run.FrameOf("hits Boiler viola key face 2", at, &at), ended);
    EXPECT_GE(run.FrameOf("signal \"CheckPedalReady\" to Stage Boiler", at), 0);
    EXPECT_FALSE(run.Has("stage left Boiler")) << "no press on the boiler's knobs counts as a tap";

    // The resume, played here so that its scene can be read after the last frame.
    Resume(data);
    engine::GameObject* boiler = engine::GameObject::Find("Boiler minigame");
    ASSERT_TRUE(boiler);
    auto* mg = boiler->GetComponent<game::CH6_BoilerMGActionAnimator>();
    ASSERT_TRUE(mg);
    for (const auto& tube : mg->GasTubes()) {
        EXPECT_FLOAT_EQ(tube.CurrentState, 1.0f);
        EXPECT_TRUE(tube.GasBurning);
    }
    EXPECT_FLOAT_EQ(mg->CurrentGateRingSpeed(), mg->MaxGateRingSpeed);
    EXPECT_FLOAT_EQ(engine::GameObject::Find("Boiler gate ring")->GetComponent<engine::Animator>()->speed(), mg->MaxGateRingSpeed);
    EXPECT_NEAR(engine::GameObject::Find("Boiler needle")->transform()->localEulerAngles().z, 270.0f, 0.01f);
    EXPECT_FALSE(engine::GameObject::Find("Boiler viola")->GetComponent<game::ControllerKeys>()->isInControlStageKeys())
        << "the resume does not start on the boiler's stage";
}

}  // namespace
}  // namespace e2e_test
