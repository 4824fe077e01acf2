/*
 * Derives the cloud angle from accumulated time on each update instead of adding to the previous
 * rotation, so rounding does not build up in the transform.
 */
#pragma once

#include "engine/objects.h"
#include "engine/time.h"

namespace game {

// Turns the introduction's clouds once about Z every OneRevolutionTime seconds.
class Introduction_CloudsAndAmbient : public engine::Script {
public:
    float OneRevolutionTime = 1000.0f;
    float ElapsedTime = 0.0f;

protected:
    void Update() override {
        ElapsedTime += engine::Time::deltaTime();
        if (ElapsedTime >= OneRevolutionTime) ElapsedTime -= OneRevolutionTime;
        // At 1000 seconds per turn, 250 seconds gives 90 degrees.
        const float z = OneRevolutionTime != 0.0f ? ElapsedTime / OneRevolutionTime * 360.0f : 0.0f;
        transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, z));
    }
};

}  // namespace game
