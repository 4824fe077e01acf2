#pragma once
// A scroll put right in front of the camera's eye, facing its look-at point, and taken away again.

#include <string>

#include "engine/component.h"

namespace game {

class InstantScroll : public engine::Script {
public:
    void REFLNODE_PutScrollIntoScene();
    void REFLNODE_RemoveScrollFromScene();

    // Distance in front of the eye on screens at least 1.55 times as wide as high, and on narrower ones.
    float DistanceFromCamera = 0.2f;
    float DistanceFromCameraLARatio = 0.2f;
    std::string ShowScrollAudioItem = "ui_scroll_open_S";
    std::string CloseScrollAudioItem = "ui_scroll_close_S";
};

}  // namespace game
