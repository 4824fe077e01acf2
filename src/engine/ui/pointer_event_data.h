#pragma once
// What the interface tells a widget about the pointer entering, leaving or dragging it.

#include "engine/math/vector2.h"

namespace engine {

struct PointerEventData {
    Vector2 position;       // pixels, origin bottom left
    Vector2 pressPosition;  // where the press began (the position itself while nothing is pressed)
    Vector2 delta;          // the move since the previous frame
};

}  // namespace engine
