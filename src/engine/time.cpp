/*
 * Passes each time call on to the runtime that is current at that moment; nothing is stored here,
 * and a runtime must exist.
 */
#include "engine/time.h"

#include "engine/runtime.h"

namespace engine {

float Time::deltaTime() { return Runtime::Current().deltaTime(); }
float Time::unscaledDeltaTime() { return Runtime::Current().unscaledDeltaTime(); }
float Time::fixedDeltaTime() { return Runtime::Current().fixedDeltaTime(); }
// The runtime raises steps below 0.0001 to that value, so zero or negative steps never take
// effect.
void Time::SetFixedDeltaTime(float step) { Runtime::Current().SetFixedDeltaTime(step); }
float Time::time() { return Runtime::Current().time(); }
float Time::timeSinceLevelLoad() { return Runtime::Current().timeSinceLevelLoad(); }
float Time::unscaledTime() { return Runtime::Current().unscaledTime(); }
float Time::realtimeSinceStartup() { return Runtime::Current().realtimeSinceStartup(); }
int Time::frameCount() { return Runtime::Current().frameCount(); }
float Time::timeScale() { return Runtime::Current().timeScale(); }
// Negative scales become 0.
void Time::SetTimeScale(float scale) { Runtime::Current().SetTimeScale(scale); }
bool Time::inFixedTimeStep() { return Runtime::Current().IsInFixedStep(); }

}  // namespace engine
