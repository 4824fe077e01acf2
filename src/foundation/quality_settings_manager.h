#pragma once
// Decides once per run which engine quality level, shader detail, post effect and pixel savings the
// device gets, applies it, and keeps the decision across scene loads.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/mono_singleton.h"

namespace game {

class QualitySettingsManager : public MonoSingleton<QualitySettingsManager> {
public:
    static constexpr int SYSTEM_MEMORY_FOR_LOWER_TEXTURE_THRESHOLD_MB = 1000;
    static constexpr int GRAPHICS_MEMORY_FOR_POST_PROCESS_THRESHOLD_MB = 500;
    static constexpr int GRAPHICS_SHADER_LEVEL_FOR_POST_PROCESS_THRESHOLD = 50;
    // Pixel savings stay below this, so the reduced render target always keeps pixels.
    static constexpr float MaxPixelSavings = 0.9f;

    enum class CoreShadersQuality { VERYLOW = 0, LOW = 1 };

    struct QualitySettingsPreset {
        std::string EngineQualitySettingsName;
        CoreShadersQuality CoreShaderQuality = CoreShadersQuality::LOW;
        bool PostProcessOn = false;
        // Fraction of each screen side not rendered: 0 is full resolution.
        float PixelSavings = 0.0f;
    };

    // The preset chosen at initialisation; null before one is resolved.
    const QualitySettingsPreset* CurrentQualitySettingsPreset() const {
        return currentQualitySettingsPreset ? &*currentQualitySettingsPreset : nullptr;
    }

    void ResolveCurrentQualitySettings();
    void ApplyCurrentQualitySettings();
    // Selects every engine level whose name contains quality, in order (the last one stays), unless
    // the current level's name already contains it.
    void SetEngineQualitySetting(std::string_view quality);
    void SetCoreShaderQuality(CoreShadersQuality shaderQuality);
    bool AlreadyInQuality(std::string_view quality) const;

    void DEBUG_SetQualitySettingDefault() { SetEngineQualitySetting("Android_Default"); }
    void DEBUG_SetQualitySettingLow() { SetEngineQualitySetting("Android_Low"); }

protected:
    void Init() override;

private:
    static float AndroidPixelSavings();

    std::optional<QualitySettingsPreset> currentQualitySettingsPreset;
};

}  // namespace game
