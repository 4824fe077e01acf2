/*
 * Writes a new size into the current device profile; a refused size leaves the full-screen flag
 * unchanged too.
 */
#include "engine/rendering/screen.h"

namespace engine {

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) return;
    DeviceProfile& device = Device::Current();
    device.screenWidth = width;
    device.screenHeight = height;
    fullScreen_ = fullScreen;
}

}  // namespace engine
