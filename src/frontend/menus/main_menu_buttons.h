#pragma once
// The buttons of the main menu. They do not change panels or scenes themselves: each sends its custom
// signal to the logic graph of the current stage, which decides what follows.

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "frontend/panels/modal_panel_session.h"

namespace engine {
class Animator;
class EventSystem;
}  // namespace engine

namespace game {

class LocalisationKey;
class UISetterLanguage;

// Sends signal to the graph of the stage the player is in; nothing without a current stage.
void SendSignalToCurrentStage(const std::string& signal);

class MainMenu_PlayBtn : public engine::Script {
public:
    // A completed game opens the chapter selection; otherwise the first play is recorded, input in
    // this scene ends and "play" goes to the current stage.
    void PlayBtn();
    // The label: new game before the first play, chapter selection after the game is completed,
    // continue otherwise. Left as it is without a current profile.
    void RefreshNewGameOrContinue();

    engine::Ref<UISetterLanguage> NewGameOrContinueSetter;
    std::shared_ptr<LocalisationKey> NewGameKey;
    std::shared_ptr<LocalisationKey> ContinueGameKey;
    std::string SignalToCurrentStageOnPlayBtn = "play";
    engine::Ref<engine::EventSystem> EventsSystem;
    std::shared_ptr<LocalisationKey> SelectChapter;
    engine::Ref<engine::Animator> selectPanels;

protected:
    void Awake() override;
    void Start() override { RefreshNewGameOrContinue(); }

private:
    engine::Subscription profileChanged_;
};

class MainMenu_CreditsBtn : public engine::Script {
public:
    void CreditsBtn() { SendSignalToCurrentStage(SignalToCurrentStageOnPlayBtn); }

    std::string SignalToCurrentStageOnPlayBtn = "credits";
};

class MainMenu_Achievements : public engine::Script {
public:
    // Input ends, the profile remembers to open the achievements, "achievements" goes to the current
    // stage, and 2 s later the loading scene loads (it then picks the achievements scene).
    void LoadAchievementScene();

    std::string SignalToCurrentStageOnStartAchievements = "achievements";

private:
    engine::Routine loadAfterWait();
};

class MainMenu_QuitBtn : public engine::Script {
public:
    // Asks whether to quit; confirming quits, cancelling closes the question.
    void QuitBtn();

    engine::Ref<ModalPanel> ModalPanelPrefab;
    std::shared_ptr<LocalisationKey> ModalPanelQuitHeaderKey;
    std::shared_ptr<LocalisationKey> ModalPanelQuitTextKey;
    ModalPanel* ModalPanelInstance() const { return dialog_.Instance(); }

private:
    void confirm();
    void cancel();

    ModalPanelSession dialog_;
};

// The in-game menu button.
class UIMainMenuButton : public engine::Script {
public:
    void showMainMenu();
};

}  // namespace game
