/*
 * Subscribes to the manager's activation event and hides the grandparent while no profile is
 * current; the event handler then shows that object again and writes the new name.
 */
#include "progress/profiles/current_profile.h"

#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "progress/profiles/profile_manager.h"

namespace game {

void CurrentProfile::Awake() {
    _profileText = GetComponent<engine::Text>();
    ProfileManager* profiles = ProfileManager::Instance();
    activated_ = profiles->activateAnotherProfile.Subscribe([this] { onActivateAnotherProfile(); });
    if (!profiles->CurrentProfile())
        if (engine::GameObject* go = grandparent()) go->SetActive(false);
}

engine::GameObject* CurrentProfile::grandparent() const {
    // A missing parent or grandparent gives null, and both callers then leave visibility alone.
    engine::Transform* parent = transform()->parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    return grand ? grand->gameObject() : nullptr;
}

void CurrentProfile::onActivateAnotherProfile() {
    // Runs from the manager's event, which is how an object hidden in Awake comes back.
    if (engine::GameObject* go = grandparent(); go && !go->activeInHierarchy()) go->SetActive(true);
    const ProfileData* profile = ProfileManager::Instance()->CurrentProfile();
    if (_profileText && profile) _profileText->SetText(profile->ProfileName());
}

}  // namespace game
