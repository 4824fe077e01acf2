#pragma once
// How much of each screen side the game may leave unrendered, by the screen's pixel count.

#include "engine/data_asset.h"
#include "engine/math/animation_curve.h"

namespace game {

class PixelSavingSetting : public engine::DataAsset {
public:
    // Saves nothing by default.
    engine::AnimationCurve PixelSavingsCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);

    int StartAtPixelCount() const { return startAtPixelCount; }
    void SetStartAtPixelCount(int count) { startAtPixelCount = count; }
    int EndAtPixelCount() const { return endAtPixelCount; }
    void SetEndAtPixelCount(int count) { endAtPixelCount = count; }

    // The curve at the place of currentPixelCount between the start and end counts (0..1).
    float Evaluate(int currentPixelCount) const;

private:
    int startAtPixelCount = 900000;
    int endAtPixelCount = 3145728;
};

}  // namespace game
