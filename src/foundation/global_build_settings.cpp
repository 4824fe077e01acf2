/*
 * Asks the resource system for the asset at each call, storing no pointer here; a failed load is
 * logged with its path and returned as null, so callers must test the result.
 */
#include "foundation/global_build_settings.h"

#include <string>

#include "engine/log.h"
#include "engine/resources.h"
#include "foundation/general_paths.h"

namespace game {

std::shared_ptr<GlobalBuildSettings> GlobalBuildSettings::LoadCurrent() {
    auto settings = engine::Resources::Load<GlobalBuildSettings>(GeneralPaths::CurrentGlobalBuildSettingsPath);
    if (!settings)
        engine::Log::Error("No build settings at the resource path \"" + std::string(GeneralPaths::CurrentGlobalBuildSettingsPath) + "\".");
    return settings;
}

}  // namespace game
