// The sample's door circle lock played through: entered from the hall by its door, opened by a base
// turn and a turn of the small lock it brought to RD, the end signal recorded and saved; then resumed,
// with the lock put back open by the chapter's start graph and not entered again. The resume's scene
// is read after its last frame.

#include <gtest/gtest.h>

#include <string>

#include "content/door_lock_content.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "play_fixture.h"

namespace e2e_test {
namespace {

class DoorLockPlay : public PlayFixture {};

TEST_F(DoorLockPlay, ABaseTurnAndOneLockTurnOpenTheLockAndTheResumeFindsItOpen) {
    const fs::path data = root / "data";
    const PlayRun run = Play(Script("door_lock.txt"), data);
    ASSERT_EQ(run.code, 0) << run.trace;
    std::size_t at = 0;
    ASSERT_GE(run.FrameOf("stage left Hall, entered DoorLock", 0, &at), 0) << run.trace;
    EXPECT_GE(run.FrameOf("hits Door lock base knob", at), 0) << run.trace;
    EXPECT_GE(run.FrameOf("hits Door lock UD knob", at), 0) << run.trace;
    const int open = run.FrameOf("signal \"door_lock_open\" to Stage DoorLock", at, &at);
    ASSERT_GE(open, 0) << run.trace;
    EXPECT_EQ(run.FrameOf("value DoorLockOpened = 1", at), open);
    EXPECT_EQ(run.FrameOf("saved Profiles/0/INTRO_PROGRESS", at), open);
    EXPECT_EQ(run.FrameOf("checkpoint", at), open);
    EXPECT_FALSE(run.Has("stage left DoorLock")) << "no press on the lock's pieces counts as a tap";

    ASSERT_NO_FATAL_FAILURE(PlayHere(Script("resume.txt"), data));
    if (HasFatalFailure()) return;
    engine::GameObject* base = engine::GameObject::Find("Door lock base");
    engine::GameObject* lock = engine::GameObject::Find("Door lock UD");
    ASSERT_TRUE(base && lock);
    EXPECT_NEAR(base->transform()->eulerAngles().z, 120.0f, 0.01f);
    EXPECT_NEAR(lock->transform()->localEulerAngles().z, 120.0f, 0.01f);
}

}  // namespace
}  // namespace e2e_test
