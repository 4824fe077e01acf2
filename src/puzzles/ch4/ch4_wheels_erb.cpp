/*
 * Keeps an emblem's phase, poses the emblem from it and, independently of that phase, turns the
 * attached shaft by an angle step.
 */
#include "puzzles/ch4/ch4_wheels_erb.h"

#include "engine/math/quaternion.h"
#include "engine/transform.h"

namespace game {

void CH4_WheelsErb::SetCurrentPhase(float value) {
    // A phase of 0.95 moved by 0.1 becomes 0.05, while exactly 1 stays 1.
    if (value < 0.0f) value += 1.0f;
    else if (value > 1.0f) value -= 1.0f;
    _currentPhase = value;
}

void CH4_WheelsErb::ErbUpdate(float deltaPhase) {
    SetCurrentPhase(_currentPhase + deltaPhase);
    transform()->SetLocalRotation(engine::Quaternion::Euler(engine::Vector3::Lerp(StartingRotation, EndRotation, _currentPhase)));
}

void CH4_WheelsErb::ShaftUpdate(float angleDelta) {
    if (!ShaftObject) return;
    ShaftObject->transform()->Rotate(RotationAxis, InvertShaftMovement ? -angleDelta : angleDelta, engine::Space::Self);
}

}  // namespace game
