/*
 * Writes the target scene into the current profile, saves the profile list and only then starts
 * the scene change.
 */
#include "services/debug/resume_through_loading.h"

#include "engine/scene_manager.h"
#include "progress/profiles/profile_manager.h"

namespace game {

bool ResumeThroughLoading(const std::string& sceneName) {
    ProfileManager* profiles = ProfileManager::Instance();
    if (!profiles || !profiles->CurrentProfile()) return false;
    profiles->CurrentProfile()->SetEngineScene(sceneName);
    // Saved before the load, so the stored profile already names the target when "Loading" is
    // requested.
    profiles->SaveProfilesList();
    engine::SceneManager::LoadScene("Loading");
    return true;
}

}  // namespace game
