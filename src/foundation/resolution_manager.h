#pragma once
// The screen's aspect ratio, taken once per scene, and its landscape width and height, read live.

#include "foundation/mono_singleton.h"

namespace game {

class ResolutionManager : public MonoSingleton<ResolutionManager> {
public:
    static constexpr float minimumAspectRation = 1.55f;

    // The larger and the smaller of the screen's width and height, in pixels.
    static int ScreenWidthSpecial();
    static int ScreenHeightSpecial();

    // Width / height at initialisation. A screen without height counts as minimumAspectRation.
    float aspectRatio = 0.0f;

protected:
    void Init() override;
};

}  // namespace game
