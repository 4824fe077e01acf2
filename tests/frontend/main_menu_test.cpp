/*
 * Presses the buttons of the main menu and the pause menu and checks what the player and the saved
 * profile get from it. The fixture's journal records panels, dialogs, signals and scene loads in
 * order, and Take() empties it, so each comparison covers only what happened since the previous
 * Take(). Progress is checked both on the current profile and in the text of the list file. Delays
 * are measured in frames of 0.05 s.
 */
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/time.h"
#include "frontend/menus/main_menu_buttons.h"
#include "frontend/menus/pause_menu_main_panel.h"
#include "frontend/menus/pause_menu_manager.h"
#include "frontend/panels/base_animation_ui.h"
#include "menu_fixture.h"
#include "progress/profiles/profile_data.h"
#include "progress/saves/persistence_manager.h"

namespace {

using frontend_test::Key;
using Flags = game::ProfileData::ProfileDataFlagsEnum;
using Lines = std::vector<std::string>;

class MainMenuTest : public frontend_test::MenuSceneTest {
protected:
    // Creates and activates "Ann" only when no profile is current, so repeated calls return the
    // same profile and can also be used just to make sure that one exists.
    game::ProfileData* Player() {
        if (!Profiles()->CurrentProfile()) {
            Profiles()->AddNewPlayerProfile("Ann");
            Profiles()->ActivateAnotherProfile("Ann", false);
        }
        return Profiles()->CurrentProfile();
    }
    game::MainMenu_PlayBtn* PlayButton() {
        auto* play = engine::GameObject::Create("Play")->AddComponent<game::MainMenu_PlayBtn>();
        play->NewGameOrContinueSetter = Label("PlayLabel");
        play->NewGameKey = Key("NewGame");
        play->ContinueGameKey = Key("Continue");
        play->SelectChapter = Key("SelectChapter");
        play->EventsSystem = eventSystem;
        play->selectPanels = progress_test::PanelObject("Chapters", "Open", canvas->transform());
        return play;
    }
};

TEST_F(MainMenuTest, PlayLabelFollowsTheProfilesFlags) {
    struct Case {
        Flags flags;
        const char* key;
    } cases[] = {{Flags{}, "NewGame"}, {Flags::FirstRun, "Continue"}, {Flags::FirstRun | Flags::GameCompleted, "SelectChapter"},
                 {Flags::GameCompleted, "NewGame"}};
    game::MainMenu_PlayBtn* play = PlayButton();
    rt.Step(0.05f);
    EXPECT_EQ(play->NewGameOrContinueSetter->localKey, nullptr) << "no profile: the label is left";
    Player();
    for (const Case& c : cases) {
        Profiles()->AddNewPlayerProfile("Bob");
        Profiles()->CurrentProfile()->SetProfileDataFlags(c.flags);
        // Another profile made current raises the change the label listens to.
        Profiles()->ActivateAnotherProfile("Bob", false);
        Profiles()->CurrentProfile()->SetProfileDataFlags(c.flags);
        Profiles()->ActivateAnotherProfile("Ann", false);
        // The flags are set once more on the profile that ends up current, and the explicit
        // refresh makes the label read them, so the check does not rest on the change event alone.
        Profiles()->CurrentProfile()->SetProfileDataFlags(c.flags);
        play->RefreshNewGameOrContinue();
        EXPECT_EQ(play->NewGameOrContinueSetter->localKey->LocalKey(), c.key) << static_cast<int>(c.flags);
    }
}

TEST_F(MainMenuTest, PlayRecordsTheFirstRunThenSignalsOrOpensTheChapterSelection) {
    WithCurrentStage();
    game::MainMenu_PlayBtn* play = PlayButton();
    Player();
    rt.Step(0.05f);
    // Drops what the setup and the first frame journaled, so that the next Take() shows the
    // button's effect alone.
    Take();
    play->PlayBtn();
    EXPECT_TRUE(Player()->IsSetProfileDataFlag(Flags::FirstRun));
    // The newlines on both sides ask for a whole line, so a 2 inside a longer number does not
    // match.
    EXPECT_NE(Body(ListFile()).find("\n2\n"), std::string::npos) << "saved with the flag before the signal: " << Body(ListFile());
    EXPECT_EQ(Take(), Lines{"signal play"});
    EXPECT_FALSE(eventSystem->gameObject()->activeSelf()) << "no further input in this scene";

    // The first press switched the event system's object off. It is switched on again so that the
    // last check can tell that opening the chapter selection leaves input working.
    eventSystem->gameObject()->SetActive(true);
    // The first press already set FirstRun, so with this flag added the button opens the chapters
    // instead of signalling.
    Player()->SetBitOnProfileDataFlag(Flags::GameCompleted, true);
    play->PlayBtn();
    // No frame has run since the press, so only the closing is journaled, although the chapter
    // panel is already on top of the stack.
    EXPECT_EQ(Take(), Lines{"close Main"});
    EXPECT_EQ(panels->StackPeek(), play->selectPanels.get());
    EXPECT_TRUE(eventSystem->gameObject()->activeSelf());
}

TEST_F(MainMenuTest, CreditsAndAchievementsSignalTheStageAndTheAchievementsLoadLater) {
    WithCurrentStage();
    Player();
    auto* go = engine::GameObject::Create("Buttons");
    auto* credits = go->AddComponent<game::MainMenu_CreditsBtn>();
    auto* achievements = go->AddComponent<game::MainMenu_Achievements>();
    Take();
    credits->CreditsBtn();
    EXPECT_EQ(Take(), Lines{"signal credits"});
    achievements->LoadAchievementScene();
    EXPECT_EQ(Take(), Lines{"signal achievements"});
    // Here the component itself is disabled, whereas the play button deactivates the object that
    // holds it.
    EXPECT_FALSE(eventSystem->enabled());
    EXPECT_TRUE(Player()->IsSetProfileDataFlag(Flags::LoadAchievementScene));
    EXPECT_NE(Body(ListFile()).find("\n4096\n"), std::string::npos) << Body(ListFile());
    // The load comes 2 s after the press: 38 frames are 1.9 s and still quiet, and four more reach
    // 2.1 s.
    Frames(38);  // 1.9 s
    EXPECT_EQ(Take(), Lines{});
    Frames(4);
    EXPECT_EQ(Take(), Lines{"scene Loading"});
}

TEST_F(MainMenuTest, QuitAsksFirstAndOnlyConfirmingQuits) {
    auto* quit = engine::GameObject::Create("Quit")->AddComponent<game::MainMenu_QuitBtn>();
    quit->ModalPanelPrefab = dialogTemplate;
    quit->ModalPanelQuitHeaderKey = Key("MP_QuitTitle");
    quit->ModalPanelQuitTextKey = Key("MP_QuitText");
    rt.Step(0.05f);
    Take();
    quit->QuitBtn();
    game::ModalPanel* dialog = quit->ModalPanelInstance();
    ASSERT_NE(dialog, nullptr);
    // The dialog is a clone of the template, which has no parent, so the button has to place it
    // under the canvas.
    EXPECT_EQ(dialog->gameObject()->transform()->parent(), canvas->transform()) << "beside the menu's start panel";
    Settle();
    EXPECT_EQ(Take(), (Lines{"dialog MP_QuitTitle/MP_QuitText", "close Main", "open Dialog(Clone)"}));
    EXPECT_TRUE(dialog->modalPanelQuestionButtons->activeSelf());
    EXPECT_FALSE(dialog->modalPanelInformationButtons->activeSelf());
    dialog->cancelClick();
    // The button forgets the dialog as soon as it is answered, while the object lives on until its
    // delayed destruction. That is why the dialog pointer can still be used below.
    EXPECT_EQ(quit->ModalPanelInstance(), nullptr);
    Settle();
    EXPECT_EQ(Take(), (Lines{"close Dialog(Clone)", "open Main"}));
    dialog->cancelClick();  // its handlers are gone
    EXPECT_EQ(Take(), Lines{});
    // Settle() has already run 8 frames since the answer, so these make 56 frames or 2.8 s, and
    // the next six reach 3.1 s.
    Frames(48);  // 2.8 s after the answer
    EXPECT_EQ(LiveDialogs(), 1);
    Frames(6);
    EXPECT_EQ(LiveDialogs(), 0) << "destroyed 3 s after the answer";
    EXPECT_FALSE(rt.quitRequested());

    // With the old dialog forgotten, this press creates a new one, and its confirmation must work
    // without waiting for the panel to open.
    quit->QuitBtn();
    quit->ModalPanelInstance()->confirmClick();
    EXPECT_TRUE(rt.quitRequested());
}

// Adds a pause menu to the main menu scene. The pointers stay null until BuildPause() has run, so
// each test calls it first.
class PauseMainPanelTest : public MainMenuTest {
protected:
    void BuildPause() {
        auto* pauseAnimator = progress_test::PanelObject("Pause panel");
        auto* pausePanel = pauseAnimator->gameObject()->AddComponent<game::BaseAnimationUI>();
        pausePanel->SetPanelAnimator(pauseAnimator);
        auto* managerObject = engine::GameObject::Create("Pause");
        // The manager stays inactive until its pause panel and start panel are set, so it wakes
        // with both in place.
        managerObject->SetActive(false);
        pause = managerObject->AddComponent<game::PauseMenuManager>();
        pause->SetPausePanel(pausePanel);
        engine::Animator* first = progress_test::PanelObject("PauseMain", "Open", pauseAnimator->transform());
        pause->SetInitPanel(first);
        managerObject->SetActive(true);
        main = first->gameObject()->AddComponent<game::PauseMenuMainPanel>();
        main->ModalPanelPrefab = dialogTemplate;
        main->MP_RestartCHSuccess_HeaderKey = Key("MP_Restart");
        main->MP_RestartSuccess_TextKey = Key("MP_RestartText");
        persistence = engine::GameObject::Create("Persistence")->AddComponent<game::PersistenceManager>();
        Player();
        rt.Step(0.05f);
        // Empties the stack of the main menu's panel, so that pausing starts from the pause panels
        // alone. The journal entries of all this are dropped at the end.
        panels->closedAllPanelsOnStack();
        pause->PauseMenu();
        Settle();
        Take();
    }
    game::PauseMenuManager* pause = nullptr;
    game::PauseMenuMainPanel* main = nullptr;
    game::PersistenceManager* persistence = nullptr;
};

TEST_F(PauseMainPanelTest, BackToTheMainMenuRecordsItAndLoadsTheLoadingScene) {
    BuildPause();
    main->backToMainMenu();
    EXPECT_TRUE(Player()->LoadMainMenu());
    EXPECT_NE(Body(ListFile()).find("\nTrue\n"), std::string::npos) << Body(ListFile());
    // The load happens in the next frame, not inside the call. Afterwards the pause objects belong
    // to a scene that is gone, so main and pause are not used again.
    rt.Step(0.05f);
    EXPECT_EQ(Take(), Lines{"scene Loading"});
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the pause manager went with its scene";
}

TEST_F(PauseMainPanelTest, RestartAsksAndAConfirmationReloadsTheChapterFromTheProfile) {
    BuildPause();
    main->restartChapter();
    game::ModalPanel* dialog = main->ModalPanelInstance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->transform()->parent(), main->transform()->parent()) << "beside the pause main panel";
    Settle();
    EXPECT_EQ(Take(), (Lines{"dialog MP_Restart/MP_RestartText", "close PauseMain", "open Dialog(Clone)"}));

    // Cancelled while the game stands paused: gone after half a second of real time.
    dialog->cancelClick();
    Settle();
    EXPECT_EQ(Take(), (Lines{"close Dialog(Clone)", "open PauseMain"}));
    EXPECT_EQ(LiveDialogs(), 1);
    // Settle() and these frames make 11 frames or 0.55 s since the answer. With the time scale at
    // 0 the delay can only pass if it counts unscaled time.
    Frames(3);
    EXPECT_EQ(LiveDialogs(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    main->restartChapter();
    Settle();
    Take();
    // Copied before confirming, because the active scene changes with the load that follows. The
    // profile has to record this name, and a whole line of the list file has to hold it.
    const std::string scene = engine::SceneManager::GetActiveScene()->name();
    main->ModalPanelInstance()->confirmClick();
    EXPECT_EQ(Player()->EngineScene(), scene);
    EXPECT_NE(Body(ListFile()).find("\n" + scene + "\n"), std::string::npos) << Body(ListFile());
    rt.Step(0.05f);
    EXPECT_EQ(Take(), Lines{"scene Loading"});
}

}  // namespace
