#pragma once
// Makes the current build settings those of a build of the given type, registered where the game
// looks for them.

#include <string>

#include "engine/data_asset.h"
#include "engine/resources.h"
#include "foundation/general_paths.h"
#include "foundation/global_build_settings.h"

namespace testing_support {

inline void UseBuildType(game::GameTypeBuildSettingsEnum type) {
    auto settings = engine::MakeAsset<game::GlobalBuildSettings>("CurrentGlobalBuildSettings");
    settings->buildType = type;
    engine::Resources::Register(std::string(game::GeneralPaths::CurrentGlobalBuildSettingsPath), settings);
}

// A build of the given type while it lives; afterwards none is registered, as in the sample.
class ScopedBuildType {
public:
    explicit ScopedBuildType(game::GameTypeBuildSettingsEnum type) { UseBuildType(type); }
    ~ScopedBuildType() { engine::Resources::Register(std::string(game::GeneralPaths::CurrentGlobalBuildSettingsPath), nullptr); }
    ScopedBuildType(const ScopedBuildType&) = delete;
    ScopedBuildType& operator=(const ScopedBuildType&) = delete;
};

}  // namespace testing_support
