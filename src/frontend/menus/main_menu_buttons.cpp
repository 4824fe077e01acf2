/*
 * Turns button presses into a signal for the current stage's logic graph, a pushed panel, or a
 * request to load a scene, quit or toggle the pause menu. The play button's label and its action
 * read the same two profile flags, so a change to one of them usually needs the other changed too.
 */
#include "frontend/menus/main_menu_buttons.h"

#include "engine/animation/animator.h"
#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/scene_manager.h"
#include "engine/ui/event_system.h"
#include "frontend/menus/pause_menu_manager.h"
#include "frontend/panels/ui_panels_manager.h"
#include "frontend/texts/ui_setter_language.h"
#include "logic/events/custom_signal_event_data.h"
#include "logic/graphical_logic_handler.h"
#include "progress/profiles/profile_data.h"
#include "progress/profiles/profile_manager.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"

namespace game {

namespace {
using Flags = ProfileData::ProfileDataFlagsEnum;
constexpr const char* LoadingSceneName = "Loading";
constexpr float AchievementsLoadDelay = 2.0f;

void SwitchCurrentEventSystemOff() {
    if (engine::EventSystem* system = engine::EventSystem::current()) system->SetEnabled(false);
}
}  // namespace

void SendSignalToCurrentStage(const std::string& signal) {
    StageControl* stage = StageManager::Instance()->CurrentStageControl();
    GraphicalLogicHandler* handler = stage ? stage->LogicHandler() : nullptr;
    if (!handler) return;
    // The payload lives on the stack and is gone when this function returns, so a receiver must
    // not keep the pointer.
    CustomSignalEventData payload(signal);
    handler->NewEvent(&payload);
}

void MainMenu_PlayBtn::Awake() {
    // Start fills the label once; this keeps it right when another profile becomes active while
    // the menu is showing.
    profileChanged_ = ProfileManager::Instance()->activateAnotherProfile.Subscribe([this] { RefreshNewGameOrContinue(); });
}

void MainMenu_PlayBtn::RefreshNewGameOrContinue() {
    const ProfileData* profile = ProfileManager::Instance()->CurrentProfile();
    UISetterLanguage* label = NewGameOrContinueSetter.get();
    if (!profile || !label) return;
    // Despite its name, FirstRun is set by the first press of Play, so a clear flag means the
    // profile has not been played. It is tested first and wins over GameCompleted.
    if (!profile->IsSetProfileDataFlag(Flags::FirstRun)) label->NewLocalKey(NewGameKey);
    else if (profile->IsSetProfileDataFlag(Flags::GameCompleted)) label->NewLocalKey(SelectChapter);
    else label->NewLocalKey(ContinueGameKey);
}

void MainMenu_PlayBtn::PlayBtn() {
    ProfileManager* profiles = ProfileManager::Instance();
    if (ProfileData* profile = profiles->CurrentProfile()) {
        // Returns before input is switched off and the signal is sent, because the player still
        // has to choose in the opened panel.
        if (profile->IsSetProfileDataFlag(Flags::GameCompleted)) {
            UIPanelsManager::Instance()->OpenPanel_PUSH(selectPanels.get());
            return;
        }
        // The profile is saved only when the flag changes, so later presses write nothing here.
        if (!profile->IsSetProfileDataFlag(Flags::FirstRun)) {
            profile->SetBitOnProfileDataFlag(Flags::FirstRun, true);
            profiles->saveProfile();
        }
    }
    // Input ends before the signal goes out, so that a second press does not send it again while
    // the stage responds.
    if (engine::EventSystem* system = EventsSystem.get()) system->gameObject()->SetActive(false);
    SendSignalToCurrentStage(SignalToCurrentStageOnPlayBtn);
}

void MainMenu_Achievements::LoadAchievementScene() {
    SwitchCurrentEventSystemOff();
    ProfileManager* profiles = ProfileManager::Instance();
    if (ProfileData* profile = profiles->CurrentProfile()) {
        // Set and saved ahead of the delayed load, so the choice is on record by the time the
        // loading scene starts.
        profile->SetBitOnProfileDataFlag(Flags::LoadAchievementScene, true);
        profiles->SaveProfilesList();
    }
    SendSignalToCurrentStage(SignalToCurrentStageOnStartAchievements);
    // The signal goes out first and the wait follows, which gives the stage time to respond before
    // its scene is replaced.
    StartRoutine(loadAfterWait());
}

engine::Routine MainMenu_Achievements::loadAfterWait() {
    co_await engine::WaitForSeconds(AchievementsLoadDelay);
    engine::SceneManager::LoadScene(LoadingSceneName);
}

void MainMenu_QuitBtn::QuitBtn() {
    ModalPanel* dialog = dialog_.Create(ModalPanelPrefab.get(), ModalPanelSession::MenuDialogParent(),
                                        ModalPanel::ModalType::QUESTION, ModalPanelQuitHeaderKey, ModalPanelQuitTextKey,
                                        [this] { confirm(); }, [this] { cancel(); });
    if (dialog) UIPanelsManager::Instance()->OpenPanel_PUSH(dialog_.PanelAnimator());
}

void MainMenu_QuitBtn::confirm() { engine::Runtime::Current().RequestQuit(); }

void MainMenu_QuitBtn::cancel() {
    // Unsubscribing comes first because the dialog outlives this call: a second answer during the
    // delay would otherwise run cancel again and pop another panel.
    dialog_.Unsubscribe();
    UIPanelsManager::Instance()->ClosePanel_POP();
    dialog_.DestroyAndForget(ModalPanel::DestroyAfterAnswerSeconds);
}

// PauseMenu is a toggle, so a press while the menu is fully open closes it.
void UIMainMenuButton::showMainMenu() { PauseMenuManager::Instance()->PauseMenu(); }

}  // namespace game
