/*
 * Loads the current build settings on each call and compares their type; a failed load counts as
 * not a development build.
 */
#include "services/debug/development_build.h"

#include "engine/resources.h"
#include "foundation/general_paths.h"
#include "foundation/global_build_settings.h"

namespace game {

bool IsDevelopmentBuild() {
    const auto settings = engine::Resources::Load<GlobalBuildSettings>(GeneralPaths::CurrentGlobalBuildSettingsPath);
    return settings && settings->buildType == GameTypeBuildSettingsEnum::Development;
}

}  // namespace game
