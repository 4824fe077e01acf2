/*
 * On start, leaves an already active profile alone; otherwise adds the named one if the list lacks
 * it, then activates it.
 */
#include "content/sample_profile.h"

#include "progress/profiles/profile_manager.h"

namespace content {

void SampleProfileSetup::Start() {
    auto* profiles = game::ProfileManager::Instance();
    if (profiles->CurrentProfile()) return;
    if (!profiles->ProfileListContainsProfileName(profileName)) profiles->AddNewPlayerProfile(profileName);
    profiles->ActivateAnotherProfile(profileName, false);
}

}  // namespace content
