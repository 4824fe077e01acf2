#pragma once
// Tester buttons: set the screen resolution from two labels, show the device's facts, toggle the
// frame-rate display.

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Text;
}

namespace game {

class UIChangeRes : public engine::Script {
public:
    void ChangeResolution();
    void WhatResAmI();
    void enabledFpsCounter();

    engine::Ref<engine::Text> newWidth;
    engine::Ref<engine::Text> newHeight;
    engine::Ref<engine::GameObject> fpsCounter;
};

}  // namespace game
