#pragma once
// Where the input of a frame comes from: the device, or a script (tests, the headless app).

#include <array>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector3.h"

namespace engine {

// What happened on the device since the previous frame.
struct InputFrame {
    std::vector<KeyCode> keysDown;
    std::vector<KeyCode> keysUp;
    std::array<bool, 3> buttonsDown{};  // left, right, middle
    std::array<bool, 3> buttonsUp{};
    Vector3 pointerPosition;  // pixels, z 0
    std::vector<Touch> touches;  // in the device's order
    std::string inputString;  // characters typed this frame (UTF-8)

    // Empties the lists without giving their storage back.
    void Clear() {
        keysDown.clear();
        keysUp.clear();
        buttonsDown = {};
        buttonsUp = {};
        touches.clear();
        inputString.clear();
    }
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // Fills frame (cleared by the caller, pointer position kept) with the input of the next frame.
    virtual void ReadFrame(InputFrame& frame) = 0;
};

}  // namespace engine
