#pragma once
// The tutorial text panel; built like the black-bar text panel, with its own sound.

#include <string>

#include "frontend/texts/text_panel_manager.h"

namespace game {

class TutorialManager : public TextPanelManager<TutorialManager> {
public:
    std::string ShowTutorialAudioItem = "ui_text_tutorial_S";

protected:
    const std::string& openSound() const override { return ShowTutorialAudioItem; }
    // A key whose text key is empty is shown too (with the lookup's text for the empty key).
    bool accepts(const std::shared_ptr<LocalisationKey>& item) const override { return item != nullptr; }
};

}  // namespace game
