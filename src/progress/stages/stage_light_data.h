/*
 * Holds the light values that the stage manager blends and hands to the camera, keeping range and
 * both intensities at zero or above whenever they are set.
 */
#pragma once
// The camera light of a stage: range, colour, intensity and bounce intensity.

#include <algorithm>

#include "engine/data_asset.h"
#include "engine/math/color.h"
#include "foundation/color_util.h"

namespace game {

class StageLightData : public engine::DataAsset {
public:
    float Range() const { return _range; }
    // A negative value is stored as zero: -2 becomes 0, while 0.5 stays 0.5. The colour setter has
    // no such limit.
    void SetRange(float value) { _range = std::max(0.0f, value); }
    const engine::Color& Color() const { return _color; }
    void SetColor(const engine::Color& value) { _color = value; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float value) { _intensity = std::max(0.0f, value); }
    float BounceIntensity() const { return _bounceIntensity; }
    void SetBounceIntensity(float value) { _bounceIntensity = std::max(0.0f, value); }

private:
    float _range = 0.5f;
    engine::Color _color = ColorUtil::FromRGBText("RGB(255,249,199)");
    float _intensity = 1.0f;
    float _bounceIntensity = 1.0f;
};

}  // namespace game
