#pragma once
// The build-settings data asset; the current one is registered under its resource path.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/data_asset.h"

namespace game {

enum class PlatformsEnum : std::int32_t { PC = 0, OSX = 1, LINUX = 2, ANDROID = 3, IOS = 4 };
enum class AchievementServiceEnum : std::int32_t { None = 0, Steam = 1, GameCenter = 2, PlayServices = 3 };
enum class GameInputSettingsEnum : std::int32_t { Touch = 0, Mouse = 1 };
enum class GameTypeBuildSettingsEnum : std::int32_t { Development = 0, Final = 1, CloudBuild = 2 };

class GlobalBuildSettings : public engine::DataAsset {
public:
    // The asset at GeneralPaths::CurrentGlobalBuildSettingsPath; null, with a logged error, when absent.
    static std::shared_ptr<GlobalBuildSettings> LoadCurrent();

    PlatformsEnum platform = PlatformsEnum::PC;
    AchievementServiceEnum achivementService = AchievementServiceEnum::None;
    GameInputSettingsEnum gameInput = GameInputSettingsEnum::Touch;
    std::string buildCode = "1.0";
    std::int32_t versionCode = 1;
    GameTypeBuildSettingsEnum buildType = GameTypeBuildSettingsEnum::Development;
};

}  // namespace game
