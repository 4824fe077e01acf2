#pragma once
// Opens an animated panel (without moving it back on screen) or closes it; a missing panel is skipped.

#include "frontend/panels/base_animation_ui.h"

namespace game {

inline void OpenOrClosePanel(BaseAnimationUI* panel, bool open) {
    if (!panel) return;
    if (open) {
        panel->OpenAnimationPanel(false);
    } else {
        panel->CloseAnimationPanel();
    }
}

}  // namespace game
