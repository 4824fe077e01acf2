/*
 * Links the language and hint switchers to the settings of the current profile. Start loads the
 * saved values into the switchers; afterwards each step of a switcher applies its setting and
 * saves it through ProfileManager. Switcher positions double as indexes into LanguageMarks, so the
 * labels must be in the same order as the marks.
 */
#include "frontend/menus/ui_switchers_game_play_handler.h"

#include <algorithm>
#include <string>

#include "frontend/menus/ui_switcher.h"
#include "progress/hints/hint_manager.h"
#include "frontend/texts/localisation_manager.h"
#include "progress/profiles/profile_data.h"
#include "progress/profiles/profile_manager.h"

namespace game {

namespace {
// The hint switcher has position 0 for on and 1 for off.
constexpr int HintsOffPosition = 1;

// An unknown mark falls back to position 0.
int LanguagePosition(const std::string& mark) {
    const auto& marks = LocalisationManager::LanguageMarks();
    const auto it = std::find(marks.begin(), marks.end(), mark);
    return it == marks.end() ? 0 : static_cast<int>(it - marks.begin());
}
}  // namespace

void UISwitchersGamePlayHandler::Start() {
    if (UISwitcher* language = switcherChangeLanguage.get())
        languageChanged_ = language->DelegateChangeSwitcherValue.Subscribe([this](int v) { changeLanguageValue(v); });
    if (UISwitcher* hints = switcherChangeHintEnable.get())
        hintChanged_ = hints->DelegateChangeSwitcherValue.Subscribe([this](int v) { changeHintValue(v); });
    const ProfileData* profile = ProfileManager::Instance()->CurrentProfile();
    if (UISwitcher* language = switcherChangeLanguage.get())
        language->initIndex(profile ? LanguagePosition(profile->ProfileLanguage()) : 0);
    if (UISwitcher* hints = switcherChangeHintEnable.get())
        hints->initIndex(profile && !profile->HintsEnable() ? HintsOffPosition : 0);
}

void UISwitchersGamePlayHandler::changeLanguageValue(int value) {
    const auto& marks = LocalisationManager::LanguageMarks();
    // A switcher with more labels than there are marks can report such a position; an empty mark
    // is saved and no pack is loaded.
    if (value < 0 || value >= static_cast<int>(marks.size())) {
        ProfileManager::Instance()->saveLanguageSettings(std::string());
        return;
    }
    const std::string& mark = marks[static_cast<std::size_t>(value)];
    LocalisationManager::Instance()->LanguagePackLoad(mark);
    ProfileManager::Instance()->saveLanguageSettings(mark);
}

void UISwitchersGamePlayHandler::changeHintValue(int value) {
    ProfileManager::Instance()->saveHintEnabled(value != HintsOffPosition);
    // In a chapter the hints on screen follow the switch at once.
    if (!mainMenuScene) HintManager::Instance()->panelHintButtonEnabled(value != HintsOffPosition);
}

}  // namespace game
