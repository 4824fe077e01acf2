/*
 * Reads the screen's longer and shorter side live and fixes the aspect ratio at Init.
 */
#include "foundation/resolution_manager.h"

#include <algorithm>

#include "engine/rendering/screen.h"

namespace game {

int ResolutionManager::ScreenWidthSpecial() { return std::max(engine::Screen::width(), engine::Screen::height()); }

int ResolutionManager::ScreenHeightSpecial() { return std::min(engine::Screen::width(), engine::Screen::height()); }

void ResolutionManager::Init() {
    MonoSingleton::Init();
    const int height = engine::Screen::height();
    // Divides the sides as they are, not the landscape ones: 1080 by 1920 gives 0.5625. The height
    // test avoids dividing by zero.
    aspectRatio = height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height)
                             : minimumAspectRation;
}

}  // namespace game
