#pragma once
// Resource paths read at run time.

#include <string>
#include <string_view>

namespace game {

struct GeneralPaths {
    static constexpr std::string_view CurrentGlobalBuildSettingsPath = "GlobalBuildSettings/CurrentGlobalBuildSettings";
    static constexpr std::string_view AndroidPixelSavingSetting = "AndroidPixelSavings/AndroidPixelSavingSetting";
    // Stands for a language-group number in the font and material folder.
    static constexpr std::string_view materialAndFontsLGPattern = "#LG#";
    static const std::string defaultLanguageMaterialAndFontsPath;
};

}  // namespace game
