// The start-up chain: the expansion-file gate, the splash screen and the loading scene's bar.

#include "content/scenes.h"
#include "engine/objects.h"
#include "engine/scene.h"
#include "engine/ui/graphic.h"
#include "foundation/quality_settings_manager.h"
#include "frontend/startup/download_obb_v2.h"
#include "frontend/startup/splash_screen_conroller.h"

namespace content {

void BuildStartScene(engine::Scene&) {
    // Chosen once at the first start and kept across every scene load.
    engine::GameObject::Create("QualitySettings")->AddComponent<game::QualitySettingsManager>();
    auto* modal = engine::GameObject::Create("Notice");
    auto* text = engine::GameObject::Create("NoticeText", modal->transform())->AddComponent<engine::Text>();
    modal->SetActive(false);
    auto* gate = engine::GameObject::Create("ObbGate")->AddComponent<game::DownloadObbV2>();
    gate->nextScene = kSplashScene;
    gate->ModalRoot = modal;
    gate->ModalText = text;
}

void BuildSplashScene(engine::Scene&) {
    auto* canvas = engine::GameObject::Create("Canvas");
    auto* cover = engine::GameObject::Create("FadeCover", canvas->transform())->AddComponent<engine::Image>();
    auto* logo = engine::GameObject::Create("Logo", canvas->transform());
    logo->AddComponent<engine::Image>()->sprite = "logo";
    auto* splash = engine::GameObject::Create("Splash")->AddComponent<game::SplashScreenConroller>();
    splash->NextEngineSceneName = kMainMenuScene;
    splash->FadeCover = cover;
    splash->Logo = logo->transform();
}

}  // namespace content
