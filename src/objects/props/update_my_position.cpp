/*
 * Copies the target's world position once a frame in an endless routine, which ends when the stop
 * call ends the script's routines. Rotation and scale are left alone.
 */
#include "objects/props/update_my_position.h"

#include "engine/reflection/class_binder.h"
#include "engine/transform.h"

namespace game {

namespace {
const engine::ClassRegistration<UpdateMyPosition, engine::Script> updateMyPositionReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_StartFollowing"), &UpdateMyPosition::REFLNODE_StartFollowing);
    c.Method(engine::Signature("REFLNODE_StopFollowing"), &UpdateMyPosition::REFLNODE_StopFollowing);
});
}  // namespace

void UpdateMyPosition::REFLNODE_StartFollowing() { StartRoutine(Follow()); }

void UpdateMyPosition::REFLNODE_StopFollowing() { StopAllRoutines(); }

engine::Routine UpdateMyPosition::Follow() {
    for (;;) {
        // Tested anew each frame, so the target may be set, swapped or lost during the run;
        // without one the object stays put.
        if (FollowingTransform) transform()->SetPosition(FollowingTransform->position());
        co_await engine::WaitForNextFrame();
    }
}

}  // namespace game
