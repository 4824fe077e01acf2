/*
 * Adds each frame's time to a wrapping clock and passes the result to WriteTime, which the
 * subclass supplies.
 */
#include "foundation/periodic_time_property.h"

#include <algorithm>

#include "engine/rendering/shader.h"
#include "engine/time.h"

namespace game {

void PeriodicTimeProperty::SetTimePropertName(std::string name) {
    _timePropertyName = std::move(name);
    CashePropertyName();
}

void PeriodicTimeProperty::SetPeriod(float value) { _period = std::max(0.0f, value); }

void PeriodicTimeProperty::CashePropertyName() { _cashetTimeProperty = engine::Shader::PropertyToID(_timePropertyName); }

void PeriodicTimeProperty::Update() {
    float elapsed = _elapsedTime + engine::Time::deltaTime();
    // The overshoot is kept, so the cycle does not drift: with period 1, 0.9 plus 0.3 becomes 0.2.
    if (elapsed > _period) elapsed -= _period;
    _elapsedTime = elapsed;
    WriteTime(elapsed);
}

}  // namespace game
