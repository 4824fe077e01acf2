#pragma once
// The screen of the device profile: its size in pixels and its orientation.

#include "engine/device.h"

namespace engine {

class Screen {
public:
    static int width() { return Device::Current().screenWidth; }
    static int height() { return Device::Current().screenHeight; }
    static ScreenOrientation orientation() { return Device::Current().orientation; }
    static void SetOrientation(ScreenOrientation orientation) { Device::Current().orientation = orientation; }

    // Sizes below one pixel are refused.
    static void SetResolution(int width, int height, bool fullScreen);
    static bool fullScreen() { return fullScreen_; }

private:
    static inline bool fullScreen_ = true;
};

}  // namespace engine
