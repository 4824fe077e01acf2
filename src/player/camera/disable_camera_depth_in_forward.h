#pragma once
// Turns off the depth texture of the camera on its object when play starts.

#include "engine/component.h"

namespace game {

class DisableCameraDepthInForward : public engine::Script {
protected:
    void Start() override;
};

}  // namespace game
