/*
 * Passes game milestones to the social SDK as app events, and activates the SDK at start and after
 * each return to the game.
 */
#include "services/outreach/facebook_event_manager.h"

#include "engine/scene_manager.h"
#include "platform/outreach_services.h"

namespace game {

void FacebookEventManager::Init() {
    MonoSingleton::Init();
    // Without this the object would go away with its scene, and its resume notices with it.
    engine::SceneManager::MakePersistent(gameObject());
    activateFBApp();
}

// Activation has to follow initialisation, so the first call leaves it to the callback. The
// callback captures nothing and fetches the SDK itself, so it does not depend on this object still
// existing.
void FacebookEventManager::activateFBApp() {
    platform::SocialSdk& sdk = platform::Social();
    if (sdk.IsInitialized())
        sdk.ActivateApp();
    else
        sdk.Init([] { platform::Social().ActivateApp(); });
}

void FacebookEventManager::OnApplicationPause(bool paused) {
    if (!paused) activateFBApp();
}

void FacebookEventManager::LogAchieveLevel(const std::string& chapter) {
    platform::Social().LogAppEvent("fb_mobile_level_achieved", 100.0f, {{"fb_description", chapter}});
}

void FacebookEventManager::LogFinishGame() { platform::Social().LogAppEvent("fb_mobile_complete_registration", 100.0f, {}); }

void FacebookEventManager::LogStartGame() { platform::Social().LogAppEvent("fb_mobile_tutorial_completion", 100.0f, {}); }

// The caller chooses the value here; the other events send a fixed 100.
void FacebookEventManager::LogRateGame(float value) { platform::Social().LogAppEvent("fb_mobile_rate", value, {}); }

}  // namespace game
