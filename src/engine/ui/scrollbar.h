#pragma once
// A scrollbar of a scrolled list: its value runs from 0 (bottom) to 1 (top).

#include <algorithm>

#include "engine/component.h"

namespace engine {

class Scrollbar : public Behaviour {
public:
    float value() const { return value_; }
    void SetValue(float v) { value_ = std::clamp(v, 0.0f, 1.0f); }

private:
    float value_ = 1.0f;
};

}  // namespace engine
