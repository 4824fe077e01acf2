#pragma once
// The main panel of the pause menu: continue, back to the main menu, restart the chapter.

#include <memory>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "frontend/panels/modal_panel_session.h"

namespace game {

class LocalisationKey;

class PauseMenuMainPanel : public engine::Script {
public:
    // Closes the pause menu.
    void continueGame();
    // The profile remembers to open the main menu, the list is saved and the loading scene loads.
    void backToMainMenu();
    // Asks whether to restart; confirming resets the chapter's saves and loads it again.
    void restartChapter();

    engine::Ref<ModalPanel> ModalPanelPrefab;
    std::shared_ptr<LocalisationKey> MP_RestartCHSuccess_HeaderKey;
    std::shared_ptr<LocalisationKey> MP_RestartSuccess_TextKey;
    ModalPanel* ModalPanelInstance() const { return dialog_.Instance(); }

    // A cancelled question goes after this much real time, so it goes while the game stands paused.
    static constexpr float CancelledDialogLifetime = 0.5f;

private:
    void confirmRestart();
    void cancelRestart();
    engine::Routine WaitAndDestroy(engine::Ref<engine::GameObject> dialog);

    ModalPanelSession dialog_;
};

}  // namespace game
