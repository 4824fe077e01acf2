/*
 * Picks a stage's camera distance by aspect ratio once and remembers it.
 */
#include "player/camera/camera_info.h"

#include "foundation/resolution_manager.h"

namespace game {

float CameraInfo::CurrentCameraDistance() {
    // Negative means not chosen yet; SetCurrentCameraDistance stores at least 0.001, so a set
    // value wins.
    if (_currentCameraDistance < 0.0f) {
        _currentCameraDistance = ResolutionManager::Instance()->aspectRatio < LowerAspectRatioLimit
                                     ? _cameraDistanceLowerAspectRatio
                                     : _cameraDistance;
    }
    return _currentCameraDistance;
}

}  // namespace game
