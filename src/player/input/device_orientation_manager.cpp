/*
 * Compares the screen's orientation with the stored landscape side on each update and raises the
 * event once per change.
 */
#include "player/input/device_orientation_manager.h"

#include "engine/rendering/screen.h"

namespace game {

using engine::ScreenOrientation;

void DeviceOrientationManager::Init() {
    const ScreenOrientation now = engine::Screen::orientation();
    // The starting side is taken over silently. After a start in portrait the value stays Unknown,
    // so the first landscape side is reported.
    if (now == ScreenOrientation::LandscapeLeft || now == ScreenOrientation::LandscapeRight) currentOrientation = now;
}

void DeviceOrientationManager::Update() {
    const ScreenOrientation now = engine::Screen::orientation();
    if (currentOrientation != ScreenOrientation::LandscapeLeft && now == ScreenOrientation::LandscapeLeft) {
        // Stored before the event, so listeners that read currentOrientation see the new side.
        currentOrientation = now;
        landScapeOrientation.Raise(now);
    } else if (currentOrientation != ScreenOrientation::LandscapeRight && now == ScreenOrientation::LandscapeRight) {
        currentOrientation = now;
        landScapeOrientation.Raise(now);
    }
}

}  // namespace game
