/*
 * Carries out the pause menu's choices. Continuing toggles the pause menu; leaving and restarting
 * record the destination in the current profile, save the profile list and load the loading scene.
 * A restart first asks through a modal dialog, whose answers arrive in confirmRestart or
 * cancelRestart, and both unsubscribe before doing anything else so that one question gets one
 * answer.
 */
#include "frontend/menus/pause_menu_main_panel.h"

#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "frontend/menus/pause_menu_manager.h"
#include "frontend/panels/ui_panels_manager.h"
#include "progress/profiles/profile_data.h"
#include "progress/profiles/profile_manager.h"
#include "progress/saves/persistence_manager.h"

namespace game {

namespace {
constexpr const char* kLoadingScene = "Loading";
}

// With the menu open the toggle closes it; while the panel has not reached its opened state the
// menu stays as it is.
void PauseMenuMainPanel::continueGame() { PauseMenuManager::Instance()->PauseMenu(); }

void PauseMenuMainPanel::backToMainMenu() {
    ProfileManager* profiles = ProfileManager::Instance();
    if (ProfileData* profile = profiles->CurrentProfile()) profile->SetLoadMainMenu(true);
    profiles->SaveProfilesList();
    engine::SceneManager::LoadScene(kLoadingScene);
}

void PauseMenuMainPanel::restartChapter() {
    ModalPanel* dialog = dialog_.Create(ModalPanelPrefab.get(), transform()->parent(), ModalPanel::ModalType::QUESTION,
                                        MP_RestartCHSuccess_HeaderKey, MP_RestartSuccess_TextKey,
                                        [this] { confirmRestart(); }, [this] { cancelRestart(); });
    if (dialog) UIPanelsManager::Instance()->OpenPanel_PUSH(dialog_.PanelAnimator());
}

void PauseMenuMainPanel::confirmRestart() {
    dialog_.Unsubscribe();
    dialog_.DestroyAndForget(0.0f);
    // The reset precedes the scene load, so that the chapter does not start again from its old
    // saves.
    PersistenceManager::Instance()->ResetChapter();
    ProfileManager* profiles = ProfileManager::Instance();
    if (ProfileData* profile = profiles->CurrentProfile())
        if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) profile->SetEngineScene(scene->name());
    profiles->SaveProfilesList();
    engine::SceneManager::LoadScene(kLoadingScene);
}

void PauseMenuMainPanel::cancelRestart() {
    dialog_.Unsubscribe();
    UIPanelsManager::Instance()->ClosePanel_POP();
    // The object is taken from the session before Forget; from then on the routine alone sees to
    // its removal.
    if (ModalPanel* dialog = dialog_.Instance()) StartRoutine(WaitAndDestroy(dialog->gameObject()));
    dialog_.Forget();
}

// Takes a Ref because the dialog may be destroyed during the wait, for instance when closing the
// pause menu removes the objects tagged MODAL_PANEL. get() then gives null and nothing is left to
// do.
engine::Routine PauseMenuMainPanel::WaitAndDestroy(engine::Ref<engine::GameObject> dialog) {
    float waited = 0.0f;
    while (waited < CancelledDialogLifetime) {
        co_await engine::WaitForEndOfFrame();
        // At time scale 0 the scaled delta stays 0 and the loop would not end. At 60 frames a
        // second, 0.5 s takes about 30 passes.
        waited += engine::Time::unscaledDeltaTime();
    }
    if (engine::GameObject* go = dialog.get()) engine::Destroy(go);
}

}  // namespace game
