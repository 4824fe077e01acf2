/*
 * Looks up the current text of each key and rebuilds the dropdown's entries from them, once on
 * Awake and again whenever the localisation manager reports a changed language pack.
 */
#include "frontend/menus/drop_down_options.h"

#include <string>

#include "engine/ui/dropdown.h"
#include "frontend/texts/localisation_key.h"
#include "frontend/texts/localisation_manager.h"

namespace game {

void DropDownOptions::Awake() {
    // Has to come before the first fill, which returns early without a dropdown.
    dropDown = GetComponent<engine::Dropdown>();
    // The token unsubscribes when this component goes, if the manager is still there.
    languageChanged_ = LocalisationManager::Instance()->languagePackChanged.Subscribe([this] { setStrinsgByLocalizationKeys(); });
    setStrinsgByLocalizationKeys();
}

void DropDownOptions::setStrinsgByLocalizationKeys() {
    engine::Dropdown* dropdown = dropDown.get();
    if (!dropdown) return;
    std::vector<std::string> texts;
    texts.reserve(localizationKeys.size());
    LocalisationManager* localisation = LocalisationManager::Instance();
    // A null key still adds a text, so position i in the list keeps matching localizationKeys[i].
    for (const auto& key : localizationKeys)
        texts.push_back(localisation->ItemPlatformSpecific(key ? key->LocalKey() : std::string()));
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
}

}  // namespace game
