#pragma once
// The owner flag of a country of the globe game: tilts between its owned and its free angles.

#include "engine/component.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/transform.h"

namespace game {

class CH2_GlobeMap_MG_Flag : public engine::Script {
public:
    engine::Ref<engine::Transform> flag;

    float TurningSpeed() const { return _turningSpeed; }
    void SetTurningSpeed(float value) { _turningSpeed = value < 0.0f ? 0.0f : value; }
    engine::Vector3 Conquered() const { return _conquered; }
    void SetConquered(engine::Vector3 euler) { _conquered = euler; }
    engine::Vector3 NotConquered() const { return _notConquered; }
    void SetNotConquered(engine::Vector3 euler) { _notConquered = euler; }

    // Tilts the flag from where it stands toward the owned or the free angles.
    void RefreshFlag(bool conquered);

private:
    engine::Routine FlagRoutine(bool conquered);

    float _turningSpeed = 80.0f;
    engine::Vector3 _conquered{0.0f, 0.0f, 75.0f};
    engine::Vector3 _notConquered{0.0f, 0.0f, 105.0f};
};

}  // namespace game
