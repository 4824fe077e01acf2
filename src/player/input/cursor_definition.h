/*
 * Holds two independent sets of textures, frame rate and offset, and works out from the filled
 * lists which kinds of cursor are possible. That answer is computed on each call, so it cannot
 * fall out of step with the lists.
 */
#pragma once
// The textures and timing of one pointer cursor, software-drawn and hardware.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/data_asset.h"
#include "engine/math/vector2.h"
#include "engine/rendering/texture.h"

namespace game {

// The values start at 1, so a zeroed integer matches none of them.
enum class CursorTypeEnum { SoftwareHardware = 1, SoftwareOnly = 2, HardwareOnly = 3, CursorUnDefinied = 4 };

class CursorDefinition : public engine::DataAsset {
public:
    using TextureList = std::vector<std::shared_ptr<engine::Texture2D>>;

    const TextureList& SoftwareCursorTextures() const { return _softwareCursorTextures; }
    // The list is taken by value and moved in, so a caller that passes a temporary or moves its
    // own list avoids a copy.
    void SetSoftwareCursorTextures(TextureList list) { _softwareCursorTextures = std::move(list); }
    float SoftwareCursorFPS() const { return _softwareCursorFPS; }
    // Negative rates become 0. With 0 as the first argument, std::max also turns NaN into 0.
    void SetSoftwareCursorFPS(float value) { _softwareCursorFPS = std::max(0.0f, value); }
    engine::Vector2 SoftwareCursorOffset() const { return _softwareCursorOffset; }
    void SetSoftwareCursorOffset(engine::Vector2 value) { _softwareCursorOffset = value; }
    const TextureList& HardwareCursorTextures() const { return _hardwareCursorTextures; }
    void SetHardwareCursorTextures(TextureList list) { _hardwareCursorTextures = std::move(list); }
    float HardwareCursorFPS() const { return _hardwareCursorFPS; }
    void SetHardwareCursorFPS(float value) { _hardwareCursorFPS = std::max(0.0f, value); }
    engine::Vector2 HardwareCursorOffset() const { return _hardwareCursorOffset; }
    void SetHardwareCursorOffset(engine::Vector2 value) { _hardwareCursorOffset = value; }

    // Which of the two texture lists are filled.
    CursorTypeEnum CursorSupport() const {
        // Only the length of the list counts: a list with one null texture is still filled.
        const bool software = !_softwareCursorTextures.empty();
        const bool hardware = !_hardwareCursorTextures.empty();
        if (software && hardware) return CursorTypeEnum::SoftwareHardware;
        if (software) return CursorTypeEnum::SoftwareOnly;
        if (hardware) return CursorTypeEnum::HardwareOnly;
        // A newly made asset ends up here, as both lists start empty.
        return CursorTypeEnum::CursorUnDefinied;
    }

private:
    TextureList _softwareCursorTextures;
    float _softwareCursorFPS = 0.0f;
    engine::Vector2 _softwareCursorOffset;
    TextureList _hardwareCursorTextures;
    float _hardwareCursorFPS = 0.0f;
    engine::Vector2 _hardwareCursorOffset;
};

}  // namespace game
