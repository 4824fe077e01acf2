#include "content/content.h"

#include "content/scenes.h"
#include "engine/rendering/quality_settings.h"
#include "engine/scene_manager.h"

namespace content {

void RegisterAll(engine::Runtime&) {
    // The project's quality levels, which the quality-settings manager picks from by name.
    engine::QualitySettings::SetLevels({"PC_Default", "IOS_Default", "Android_Default", "Android_Low", "FallBack"}, 2);
    engine::SceneManager::RegisterScene(kStartScene, BuildStartScene);
    engine::SceneManager::RegisterScene(kSplashScene, BuildSplashScene);
}

const char* FirstScene() { return kStartScene; }

}  // namespace content
