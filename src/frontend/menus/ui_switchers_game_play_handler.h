#pragma once
// The game-play options: the language switcher and the hint switcher, bound to the current profile.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

namespace game {

class UISwitcher;

class UISwitchersGamePlayHandler : public engine::Script {
public:
    // Loads the language of the position (0 to 15) and stores its mark in the profile; any other
    // position stores an empty mark and keeps the language.
    void changeLanguageValue(int value);
    // Position 1 turns hints off, any other on; stored in the profile.
    void changeHintValue(int value);

    void SetSwitcherChangeLanguage(UISwitcher* value) { switcherChangeLanguage = value; }
    void SetSwitcherChangeHintEnable(UISwitcher* value) { switcherChangeHintEnable = value; }
    // True (the default) where no hint manager exists.
    void SetMainMenuScene(bool value) { mainMenuScene = value; }

protected:
    void Start() override;

private:
    engine::Ref<UISwitcher> switcherChangeLanguage;
    engine::Ref<UISwitcher> switcherChangeHintEnable;
    bool mainMenuScene = true;
    engine::Subscription languageChanged_;
    engine::Subscription hintChanged_;
};

}  // namespace game
