/*
 * Limits a pixel count to the span between start and end before sampling the savings curve.
 */
#include "foundation/pixel_saving_setting.h"

#include "engine/math/mathf.h"

namespace game {

float PixelSavingSetting::Evaluate(int currentPixelCount) const {
    float t;
    if (currentPixelCount <= startAtPixelCount) {
        t = 0.0f;
    } else if (currentPixelCount >= endAtPixelCount) {
        t = 1.0f;
    } else {
        // Here start < count < end, so the divisor is above zero; with the defaults, 2022864
        // pixels give 0.5.
        t = static_cast<float>(currentPixelCount - startAtPixelCount) /
            static_cast<float>(endAtPixelCount - startAtPixelCount);
    }
    return PixelSavingsCurve.Evaluate(engine::Mathf::Clamp01(t));
}

}  // namespace game
