#pragma once
// A spinning microscope element: once started, it turns about its own axes at speeds drawn once per
// axis, every frame until it is destroyed.

#include "engine/component.h"
#include "engine/routine.h"

namespace game {

class CH6_MicroscopeRotation : public engine::Script {
public:
    bool AxisX = true;
    bool AxisY = true;
    bool AxisZ = true;
    // Degrees per second.
    float XMin = 5.0f;
    float XMax = 10.0f;
    float YMin = 5.0f;
    float YMax = 10.0f;
    float ZMin = 5.0f;
    float ZMax = 10.0f;
    // Start spinning at the component's first frame.
    bool AutoStart = false;

    void StartRotation();

protected:
    void Start() override;

private:
    engine::Routine RotationRoutine();
};

}  // namespace game
