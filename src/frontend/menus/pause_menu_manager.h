#pragma once
// The pause menu inside a chapter.

#include "engine/event.h"
#include "foundation/mono_singleton.h"

namespace game {

class PauseMenuManager : public MonoSingleton<PauseMenuManager> {
public:
    static constexpr const char* MODAL_PANEL = "ModalPanel";

    // True from the moment the menu starts to open until its panel has finished closing.
    bool PauseMenuShowed() const { return pauseMenuShowed; }

    engine::Event<bool> PauseMenuChangedEvent;

private:
    bool pauseMenuShowed = false;
};

}  // namespace game
