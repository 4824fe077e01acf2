#pragma once
// A camera that draws extra layers over the main picture (revealed objects, time-shifted objects, the
// inventory background); its owners switch it on and off.

#include "player/camera/camera_base.h"

namespace game {

class CameraSecondary : public CameraBase {
public:
    bool DeactivateOnStart = true;

protected:
    void Awake() override;
};

}  // namespace game
