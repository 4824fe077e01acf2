/*
 * Turns a local rotation one frame's share nearer its target.
 */
#include "puzzles/contract/turn_towards.h"

#include "engine/time.h"

namespace game {

bool TurnLocalRotationTowards(engine::Transform& t, engine::Quaternion target, float degreesPerSecond) {
    if (engine::Quaternion::Angle(t.localRotation(), target) <= 1.0f) return false;
    // At 90 degrees per second, a 0.02 s frame turns at most 1.8 degrees.
    t.SetLocalRotation(engine::Quaternion::RotateTowards(t.localRotation(), target, degreesPerSecond * engine::Time::deltaTime()));
    return true;
}

}  // namespace game
