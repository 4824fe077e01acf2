#pragma once
// One emblem of the chapter-4 wheels and the shaft that a wheel turns with it. The emblem's phase
// wraps within 0..1 and sets its local rotation, blended between two Euler poses.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/object.h"

namespace game {

class CH4_WheelsErb : public engine::Script {
public:
    // Scene data.
    engine::Ref<engine::GameObject> ShaftObject;  // may be absent
    bool InvertShaftMovement = false;
    engine::Vector3 RotationAxis = engine::Vector3::Up();  // the shaft's local axis
    engine::Vector3 StartingRotation{0.0f, 0.0f, 0.0f};  // Euler degrees at phase 0
    engine::Vector3 EndRotation{0.0f, 360.0f, 0.0f};     // Euler degrees at phase 1
    float StartingPhase = 0.0f;  // stored with the scene; the emblem does not read it

    float CurrentPhase() const { return _currentPhase; }
    // One wrap only: below 0 adds 1, above 1 subtracts 1.
    void SetCurrentPhase(float value);

    // Moves the phase (wrapped) and poses the emblem at it.
    void ErbUpdate(float deltaPhase);
    // Turns the shaft about its own local axis.
    void ShaftUpdate(float angleDelta);

private:
    float _currentPhase = 0.0f;
};

}  // namespace game
