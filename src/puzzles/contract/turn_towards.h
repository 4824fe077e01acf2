#pragma once
// The frame step of the puzzles' turning props: a local rotation turned toward a target at a speed
// until it is within a degree of it (no final snap).

#include "engine/math/quaternion.h"
#include "engine/transform.h"

namespace game {

// Turns t's local rotation toward target by at most degreesPerSecond times the frame time; false,
// without turning, once the two are within a degree.
bool TurnLocalRotationTowards(engine::Transform& t, engine::Quaternion target, float degreesPerSecond);

}  // namespace game
