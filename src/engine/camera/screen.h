#pragma once
// The screen the game draws to, in pixels, as the device profile gives it.

namespace engine {

class Screen {
public:
    static int width();
    static int height();
};

}  // namespace engine
