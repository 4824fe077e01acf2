#pragma once
// One finger on the screen as the device reports it for a frame.

#include "engine/math/vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    // Taps the device counts in a quick series at this place (2 for the second tap of a double tap).
    int tapCount = 1;
};

}  // namespace engine
