#pragma once
// The black-bar text panel at the screen edge.

#include <string>

#include "frontend/texts/text_panel_manager.h"

namespace game {

class BBTManager : public TextPanelManager<BBTManager> {
public:
    std::string ShowBBTAudioItem = "ui_text_blackbar_S";

protected:
    const std::string& openSound() const override { return ShowBBTAudioItem; }
};

}  // namespace game
