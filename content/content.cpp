#include "content/content.h"

#include <memory>

#include "content/debug_panel_content.h"
#include "content/sample_assets.h"
#include "content/scene_parts.h"
#include "content/scenes.h"
#include "engine/layer_mask.h"
#include "engine/rendering/quality_settings.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "foundation/general_paths.h"
#include "foundation/global_build_settings.h"
#include "foundation/pixel_saving_setting.h"

namespace content {

void RegisterAll(engine::Runtime& runtime) {
    // Project settings: quality levels the quality manager picks from by name, and the named layers.
    engine::QualitySettings::SetLevels({"PC_Default", "IOS_Default", "Android_Default", "Android_Low", "FallBack"}, 2);
    engine::LayerMask::SetLayerName(8, "InputPlane");
    engine::LayerMask::SetLayerName(9, "ActionObjects");
    engine::LayerMask::SetLayerName(10, "BlockingColliders");
    engine::LayerMask::SetLayerName(11, "InvItemPlace");
    engine::LayerMask::SetLayerName(12, "InvObj3DDragObject");
    engine::LayerMask::SetLayerName(13, "BBT");
    SetExecutionOrders(runtime);
    // Large phone screens render up to a quarter less of each side.
    auto pixelSaving = engine::MakeAsset<game::PixelSavingSetting>("AndroidPixelSavingSetting");
    pixelSaving->PixelSavingsCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.25f);
    engine::Resources::Register(std::string(game::GeneralPaths::AndroidPixelSavingSetting), pixelSaving);
    RegisterDebugPanelTemplates();
    // The sample is a development build (the testers' tools work in it); the bug reports state its version.
    engine::Resources::Register(std::string(game::GeneralPaths::CurrentGlobalBuildSettingsPath),
                                engine::MakeAsset<game::GlobalBuildSettings>("CurrentGlobalBuildSettings"));

    auto menu = std::make_shared<MenuAssets>(MakeMenuAssets());
    auto loading = std::make_shared<LoadingAssets>(MakeLoadingAssets());
    auto chapter = std::make_shared<ChapterAssets>(MakeChapterAssets());
    engine::SceneManager::RegisterScene(kStartScene, BuildStartScene);
    engine::SceneManager::RegisterScene(kSplashScene, BuildSplashScene);
    engine::SceneManager::RegisterScene(kMainMenuScene, [menu](engine::Scene& s) { BuildMainMenuScene(s, *menu); });
    engine::SceneManager::RegisterScene(kLoadingScene, [loading](engine::Scene& s) { BuildLoadingScene(s, *loading); });
    engine::SceneManager::RegisterScene(kChapterScene, [chapter](engine::Scene& s) { BuildChapterScene(s, *chapter); });
}

const char* FirstScene() { return kStartScene; }

}  // namespace content
