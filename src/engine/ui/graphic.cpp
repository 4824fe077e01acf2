#include "engine/ui/graphic.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float v) {
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    const float old = value_;
    value_ = std::clamp(v, lo, hi);
    if (value_ != old) onValueChanged.Raise(value_);
}

}  // namespace engine
