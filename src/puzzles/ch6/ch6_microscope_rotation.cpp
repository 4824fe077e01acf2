/*
 * Runs a coroutine that fixes one speed per axis at its start, then turns the object by a small
 * step each frame.
 */
#include "puzzles/ch6/ch6_microscope_rotation.h"

#include "engine/game_object.h"
#include "engine/math/random.h"
#include "engine/time.h"
#include "engine/transform.h"

namespace game {

void CH6_MicroscopeRotation::Start() {
    if (AutoStart) StartRotation();
}

void CH6_MicroscopeRotation::StartRotation() { StartRoutine(RotationRoutine()); }

engine::Routine CH6_MicroscopeRotation::RotationRoutine() {
    engine::Random& random = engine::Random::Global();
    // A disabled axis gets speed 0; each StartRotation call draws anew, so two calls can give
    // different speeds.
    const engine::Vector3 speed(AxisX ? random.Range(XMin, XMax) : 0.0f, AxisY ? random.Range(YMin, YMax) : 0.0f,
                                AxisZ ? random.Range(ZMin, ZMax) : 0.0f);
    for (;;) {
        transform()->Rotate(speed * engine::Time::deltaTime(), engine::Space::Self);
        co_await engine::WaitForNextFrame();
    }
}

}  // namespace game
