/*
 * Asks the current device profile on each call; no size is cached.
 */
#include "engine/camera/screen.h"

#include "engine/device.h"

namespace engine {

int Screen::width() { return Device::Current().screenWidth; }
int Screen::height() { return Device::Current().screenHeight; }

}  // namespace engine
