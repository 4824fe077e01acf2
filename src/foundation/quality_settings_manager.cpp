/*
 * Builds a preset from the device's platform, memory and shader level, then hands its level name
 * and shader quality to the engine. Resolving has to come before applying, which does nothing
 * without a preset. The post effect flag and the pixel savings are not applied here; they wait in
 * the preset for callers of CurrentQualitySettingsPreset.
 */
#include "foundation/quality_settings_manager.h"

#include <algorithm>
#include <climits>

#include "engine/device.h"
#include "engine/rendering/quality_settings.h"
#include "engine/rendering/screen.h"
#include "engine/rendering/shader.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "foundation/general_paths.h"
#include "foundation/logging.h"
#include "foundation/pixel_saving_setting.h"

namespace game {

// Runs for the stored manager, not for a duplicate waking up later, so a duplicate neither
// resolves again nor becomes persistent.
void QualitySettingsManager::Init() {
    MonoSingleton::Init();
    ResolveCurrentQualitySettings();
    ApplyCurrentQualitySettings();
    engine::SceneManager::MakePersistent(gameObject());
}

float QualitySettingsManager::AndroidPixelSavings() {
    const auto setting = engine::Resources::Load<PixelSavingSetting>(GeneralPaths::AndroidPixelSavingSetting);
    // A missing asset costs the savings, not the start-up: the error is logged and 0 means full
    // resolution.
    if (!setting) {
        std::string text = "No pixel-saving setting at ";
        text += GeneralPaths::AndroidPixelSavingSetting;
        text += ", the full resolution is rendered.";
        Logging::LogBugReport(text,
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::ERROR);
        return 0.0f;
    }
    // Multiplied as long long and capped at INT_MAX before the cast, so a huge screen cannot
    // overflow the int that Evaluate takes.
    const long long pixels = static_cast<long long>(engine::Screen::width()) * engine::Screen::height();
    const float savings = setting->Evaluate(static_cast<int>(std::min<long long>(pixels, INT_MAX)));
    // Saving a whole side or more would leave nothing to render.
    return std::clamp(savings, 0.0f, MaxPixelSavings);
}

void QualitySettingsManager::ResolveCurrentQualitySettings() {
    const engine::DeviceProfile& device = engine::Device::Current();
    // Filled locally and stored at the end, so the member changes in one step. PixelSavings stays
    // 0 outside the Android case.
    QualitySettingsPreset preset;
    switch (device.platform) {
        case engine::RuntimePlatform::OSXEditor:
        case engine::RuntimePlatform::WindowsEditor:
        case engine::RuntimePlatform::WindowsPlayer:
            preset.EngineQualitySettingsName = "PC_Default";
            preset.CoreShaderQuality = CoreShadersQuality::LOW;
            preset.PostProcessOn = true;
            break;
        case engine::RuntimePlatform::IPhonePlayer:
            preset.EngineQualitySettingsName = "IOS_Default";
            preset.CoreShaderQuality = CoreShadersQuality::LOW;
            preset.PostProcessOn = true;
            break;
        case engine::RuntimePlatform::Android:
            // The limit itself counts as enough memory: 999 MB gives Android_Low, 1000 MB gives
            // Android_Default.
            preset.EngineQualitySettingsName =
                device.systemMemorySize < SYSTEM_MEMORY_FOR_LOWER_TEXTURE_THRESHOLD_MB ? "Android_Low" : "Android_Default";
            preset.CoreShaderQuality = CoreShadersQuality::LOW;
            // Both conditions must hold and both limits are inclusive: level 50 with 500 MB turns
            // the effect on, level 50 with 499 MB does not.
            preset.PostProcessOn = device.graphicsShaderLevel >= GRAPHICS_SHADER_LEVEL_FOR_POST_PROCESS_THRESHOLD &&
                                   device.graphicsMemorySize >= GRAPHICS_MEMORY_FOR_POST_PROCESS_THRESHOLD_MB;
            preset.PixelSavings = AndroidPixelSavings();
            break;
        // Platforms not listed above get the lowest shader quality and no post effect.
        default:
            preset.EngineQualitySettingsName = "FallBack";
            preset.CoreShaderQuality = CoreShadersQuality::VERYLOW;
            preset.PostProcessOn = false;
            break;
    }
    currentQualitySettingsPreset = std::move(preset);
}

void QualitySettingsManager::ApplyCurrentQualitySettings() {
    if (!currentQualitySettingsPreset) return;
    SetEngineQualitySetting(currentQualitySettingsPreset->EngineQualitySettingsName);
    SetCoreShaderQuality(currentQualitySettingsPreset->CoreShaderQuality);
}

// A substring test, so a longer level name that contains the text counts as a match too.
bool QualitySettingsManager::AlreadyInQuality(std::string_view quality) const {
    return engine::QualitySettings::currentLevelName().find(quality) != std::string::npos;
}

void QualitySettingsManager::SetEngineQualitySetting(std::string_view quality) {
    if (AlreadyInQuality(quality)) return;
    const auto& names = engine::QualitySettings::names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The loop goes on after a match; when no name matches, the current level stays.
        if (names[i].find(quality) != std::string::npos) engine::QualitySettings::SetQualityLevel(static_cast<int>(i), true);
    }
}

void QualitySettingsManager::SetCoreShaderQuality(CoreShadersQuality shaderQuality) {
    switch (shaderQuality) {
        case CoreShadersQuality::LOW: engine::Shader::SetGlobalMaximumLOD(400); break;
        case CoreShadersQuality::VERYLOW: engine::Shader::SetGlobalMaximumLOD(200); break;
    }
}

}  // namespace game
