#pragma once
// The soldiers of one country of the globe game on three digit wheels. Each wheel has 11 faces about
// its local x axis: blank at 0 degrees and digit d at (10 - d) steps. A refresh turns the wheels on
// from where they stand, so quick changes never jump.

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/transform.h"

namespace game {

class CH2_GlobeMap_MG_Counter : public engine::Script {
public:
    static constexpr int Blank = -1;

    engine::Ref<engine::Transform> left;
    engine::Ref<engine::Transform> mid;
    engine::Ref<engine::Transform> right;

    float TurningSpeed() const { return _turningSpeed; }
    void SetTurningSpeed(float value) { _turningSpeed = value < 0.0f ? 0.0f : value; }
    float StepOnCircle() const { return _stepOnCircle; }

    // Shows n (0 to 999; more shows 999, less shows 0) with leading blanks.
    void RefreshNumber(int newNumber);

    // The wheel's rotation for a digit, or for the blank face.
    engine::Quaternion FaceRotation(int digit) const;

private:
    engine::Routine TurnTile(engine::Ref<engine::Transform> wheel, int numberToShow, bool noNumber);

    float _turningSpeed = 80.0f;
    float _stepOnCircle = 32.727272f;
};

}  // namespace game
