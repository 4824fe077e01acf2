/*
 * Builds the main menu and the in-game pause menu entirely in code. Small helpers make panels,
 * buttons, switchers and sliders, and the two functions at the end connect them. Controls reached
 * by keys register an order with the director on their panel, while presses run actions that hold
 * references to their targets and test them before use. Panels start inactive; the menu's buttons
 * open and close them as a stack through the UIPanelsManager, but the credits are shown by
 * activating their canvas directly.
 */
#include "content/menu_screens.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/menu_bindings.h"
#include "content/scene_parts.h"
#include "content/scenes.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "frontend/audio/ui_switchers_sound_handler.h"
#include "frontend/credits/credits_scene_control.h"
#include "frontend/menus/main_menu_buttons.h"
#include "frontend/menus/pause_menu_main_panel.h"
#include "frontend/menus/pause_menu_manager.h"
#include "frontend/menus/ui_profile_button_holder.h"
#include "frontend/menus/ui_profile_new_profile_holder.h"
#include "frontend/menus/ui_scroll_panel_handler.h"
#include "frontend/menus/ui_slider_text_changer.h"
#include "frontend/menus/ui_switcher.h"
#include "frontend/menus/ui_switchers_game_play_handler.h"
#include "frontend/panels/base_animation_ui.h"
#include "frontend/panels/modal_panel.h"
#include "frontend/panels/ui_panels_manager.h"
#include "frontend/texts/localisation_key.h"
#include "frontend/texts/localisation_manager.h"
#include "frontend/texts/ui_setter_language.h"
#include "player/input/back_button_trigger.h"
#include "player/input/nin_controllable_controls.h"
#include "player/input/nin_controllable_director.h"
#include "player/input/nin_controllable_highlighters.h"
#include "player/input/slider_event_extension.h"
#include "services/debug/resume_through_loading.h"

namespace content {

namespace {

namespace ui = game::Orvik::Veltane::Core::UI;

// A text key, made once and shared like every data asset.
std::shared_ptr<game::LocalisationKey> Key(const std::string& text) {
    // The lookup inserts an empty pointer for a new text, and the reference lets the block below
    // fill that same entry. A second call with "NewGame" therefore returns the first call's asset.
    // The static map holds a share in each key, so keys outlive the scene that asked for them.
    static std::map<std::string, std::shared_ptr<game::LocalisationKey>> keys;
    auto& key = keys[text];
    if (!key) {
        key = engine::MakeAsset<game::LocalisationKey>(text);
        key->SetLocalKey(text);
    }
    return key;
}

// An inactive panel animating on unscaled time, so it also moves in the paused game.
engine::Animator* Panel(const std::string& name, engine::Transform* parent, const std::string& parameter = "Open") {
    auto* go = engine::GameObject::Create(name, parent);
    // Made inactive before any component is added, so the panel stays hidden until something opens
    // it. The parameter is the animator parameter the controller is built around: "Open" for the
    // stack panels, "ChangeState" for the outer pause panel.
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(PanelController(parameter));
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    return animator;
}

// The director sits on the panel's own object, so it becomes active and inactive together with the
// panel whose controls it serves.
ui::NinControllableDirector* Director(engine::Animator* panel) {
    return panel->gameObject()->AddComponent<ui::NinControllableDirector>();
}

// A button that keys reach through director at the given place; action runs on its press.
engine::Button* NavButton(const std::string& name, engine::Transform* parent, ui::NinControllableDirector* director, int order,
                          std::function<void()> action = {}) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* button = go->AddComponent<engine::Button>();
    auto* nav = go->AddComponent<ui::NinControllableButton>();
    nav->button = button;
    nav->ninControllableDirector = director;
    nav->SetOrder(order);
    // Without an action no ButtonAction is added. Callers use this when the action needs a
    // component that can only be added once the button's object exists, as with Play, Credits and
    // Quit, or when a template script answers the press instead.
    if (action) go->AddComponent<ButtonAction>()->action = std::move(action);
    return button;
}

// Has no navigation component and so no place in a director's order. It suits buttons that belong
// to a larger control, such as the two arrows of a switcher, which that control holds itself.
engine::Button* PlainButton(const std::string& name, engine::Transform* parent, std::function<void()> action) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<ButtonAction>()->action = std::move(action);
    return button;
}

game::UISetterLanguage* Label(const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::Text>();
    return go->AddComponent<game::UISetterLanguage>();
}

// The question and notice template: a stack panel with its title, body and two groups of answers.
game::ModalPanel* DialogTemplate() {
    // The template has no parent, so it stands outside the canvas and is not one of its panels.
    engine::Animator* panel = Panel("Dialog", nullptr);
    engine::GameObject* go = panel->gameObject();
    // The tag comes from PauseMenuManager's constant and not from a literal, so both sides stay in
    // step if it changes.
    go->SetTag(game::PauseMenuManager::MODAL_PANEL);
    auto* dialog = go->AddComponent<game::ModalPanel>();
    ui::NinControllableDirector* director = Director(panel);
    // The pause menu uses this template too, so its director has to answer while the game is
    // paused.
    director->WorksInPause = true;
    dialog->TitleSetter = Label("Title", go->transform());
    dialog->TextSetter = Label("Body", go->transform());
    auto* question = engine::GameObject::Create("Question", go->transform());
    auto* information = engine::GameObject::Create("Information", go->transform());
    // Both groups start hidden and the dialog holds each of them, so a question and a notice can
    // share one template. That is also why Yes and Ok can both have order 0: they sit in different
    // groups.
    question->SetActive(false);
    information->SetActive(false);
    dialog->modalPanelQuestionButtons = question;
    dialog->modalPanelInformationButtons = information;
    // A script with remappable references is used here instead of ButtonAction. An action captures
    // its targets inside a function object, which no remapping reaches, so in a copied dialog it
    // would still call the template's ModalPanel.
    auto* answers = go->AddComponent<DialogButtons>();
    answers->dialog = dialog;
    answers->confirm = NavButton("Yes", question->transform(), director, 0);
    answers->cancel = NavButton("No", question->transform(), director, 1);
    answers->information = NavButton("Ok", information->transform(), director, 0);
    return dialog;
}

// One entry of the profile list: choose and delete, reached through the list's director.
engine::GameObject* EntryTemplate(ui::NinControllableDirector* director, game::ModalPanel* dialog) {
    // Unlike the dialog, an entry has no director of its own: its buttons register with the one
    // passed in, so entries and the list panel's own buttons form one key order.
    engine::Animator* panel = Panel("Entry", nullptr);
    engine::GameObject* go = panel->gameObject();
    go->AddComponent<engine::Button>();
    auto* entry = go->AddComponent<game::UIProfileButtonHolder>();
    entry->MP_DelProfileQuestion_HeaderKey = Key("MP_DelProfileQuestion_Header");
    entry->MP_DelProfileQuestion_TextKey = Key("MP_DelProfileQuestion_Text");
    entry->MP_DelProfileActive_HeaderKey = Key("MP_DelProfileActive_Header");
    entry->MP_DelProfileActive_TextKey = Key("MP_DelProfileActive_Text");
    entry->ModalPanelPrefab = dialog;
    auto* background = engine::GameObject::Create("Background", go->transform());
    background->AddComponent<engine::RectTransform>();
    background->AddComponent<engine::Image>()->sprite = "entry";
    entry->text = engine::GameObject::Create("Name", go->transform())->AddComponent<engine::Text>();
    auto* buttons = go->AddComponent<EntryButtons>();
    buttons->entry = entry;
    // Orders 10 and 11 place the entry's buttons after New (0) and Back (1) of the profile panel,
    // and leave 2 to 9 free for further panel buttons.
    buttons->choose = NavButton("Choose", go->transform(), director, 10);
    buttons->remove = NavButton("Delete", go->transform(), director, 11);
    return go;
}

// A left/right switcher over the keys, pressed by Left and Right through director.
game::UISwitcher* Switcher(const std::string& name, engine::Transform* parent, ui::NinControllableDirector* director, int order,
                           const std::vector<std::string>& keys) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* switcher = go->AddComponent<game::UISwitcher>();
    switcher->SetTextForSwitching(Label("Label", go->transform()));
    // The position in the list follows the order of the argument: for the hints switcher "HintsOn"
    // is 0 and "HintsOff" is 1. Reordering the keys changes which position stands for which text.
    for (const auto& k : keys) switcher->PossibleQuality().push_back(Key(k));
    // The navigation component belongs to the switcher as a whole and holds both arrows, so the
    // switcher is one stop in the key order and not three.
    auto* nav = go->AddComponent<ui::NinControllableSwitcher>();
    nav->ninControllableDirector = director;
    nav->SetOrder(order);
    // The arrows capture a reference that is tested at the press, so a press does nothing once the
    // switcher is gone.
    engine::Ref<game::UISwitcher> target = switcher;
    nav->buttonLeft = PlainButton("Left", go->transform(), [target] {
        if (target) target->switchGraphicQualityLeft();
    });
    nav->buttonRight = PlainButton("Right", go->transform(), [target] {
        if (target) target->switchGraphicQualityRight();
    });
    return switcher;
}

// Puts a control of a panel on screen: its rectangle of width x height pixels centred at (x, y), and the
// image the pointer hits, which lights up while the control is highlighted (by keys or by hovering).
void Place(engine::GameObject* go, float x, float y, float width, float height) {
    go->transform()->SetPosition({x, y, 0.0f});
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({width, height});
    auto* image = go->AddComponent<engine::Image>();
    auto* highlighter = go->AddComponent<ui::NinControllableHighlighterUIImage>();
    highlighter->UIImage = image;
    // The control is looked up once, here, so its navigation component must be added before the
    // call; one added later would get no highlighter. An object without such a component is still
    // placed and gets its image.
    if (auto* control = go->GetComponent<ui::NinControllable>()) control->Highlighter = highlighter;
}

// A button placed in the column of the main menu and the options, at row 0 (top) and below.
constexpr float kColumnX = 300.0f;
// Each row is 100 pixels below the last: row 0 is centred at y 700 and row 4 at 300. With a height
// of 80 this leaves a gap of 20 between neighbours. The width of 320 around x 300 spans 140 to
// 460.
void PlaceInColumn(engine::Component* control, int row) {
    Place(control->gameObject(), kColumnX, 700.0f - 100.0f * static_cast<float>(row), 320.0f, 80.0f);
}

// A volume slider, dragged by the pointer or stepped by Left and Right through director, with its
// percentage shown beside it.
engine::Slider* VolumeSlider(const std::string& name, engine::Transform* parent, ui::NinControllableDirector* director, int order) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* slider = go->AddComponent<engine::Slider>();
    auto* extension = go->AddComponent<ui::SliderEventExtension>();
    extension->slider = slider;
    auto* nav = go->AddComponent<ui::NinControllableSlider>();
    nav->slider = slider;
    // The navigation component holds the slider and its event extension, and the extension holds
    // the same slider, so dragging and stepping act on one value.
    nav->sliderEventExtensin = extension;
    nav->ninControllableDirector = director;
    nav->SetOrder(order);
    auto* percent = engine::GameObject::Create("Percent", go->transform());
    percent->AddComponent<engine::Text>();
    // The percentage sits on a child object and takes its number from the slider it is given, so
    // no code here has to update it.
    percent->AddComponent<game::UISliderTextChanger>()->SetComponentSlider(slider);
    return slider;
}

engine::EventSystem* AddEventSystem() {
    auto* go = engine::GameObject::Create("EventSystem");
    go->AddComponent<engine::StandaloneInputModule>();
    return go->AddComponent<engine::EventSystem>();
}

// The manager is looked up at the press and not when the button is built. This lets the main menu
// create its buttons first and its manager last. Closing names no panel, because it takes
// whichever is on top of the stack.
void Push(const engine::Ref<engine::Animator>& panel) { game::UIPanelsManager::Instance()->OpenPanel_PUSH(panel.get()); }
void Pop() { game::UIPanelsManager::Instance()->ClosePanel_POP(); }

}  // namespace

void AddMainMenuScreens() {
    engine::EventSystem* events = AddEventSystem();
    auto* canvas = engine::GameObject::Create("Canvas")->transform();
    // One template serves three users: the new-profile panel, the list's entries and the quit
    // button.
    game::ModalPanel* dialog = DialogTemplate();

    // These four panels are made before their contents because they refer to each other: the
    // new-profile panel needs the main panel, and the buttons of the main panel open the options
    // and the profiles.
    engine::Animator* mainPanel = Panel("MainMenuPanel", canvas);
    engine::Animator* newProfilePanel = Panel("NewProfilePanel", canvas);
    engine::Animator* profilesPanel = Panel("ProfilesPanel", canvas);
    engine::Animator* optionsPanel = Panel("OptionsPanel", canvas);

    // The new-profile panel: a name field, focused (and emptied) by its one button.
    ui::NinControllableDirector* newDirector = Director(newProfilePanel);
    auto* field = newProfilePanel->gameObject()->AddComponent<engine::InputField>();
    field->characterLimit = 15;
    auto* creator = newProfilePanel->gameObject()->AddComponent<game::UIProfileNewProfileHolder>();
    creator->MP_NewProfileSuccess_HeaderKey = Key("MP_NewProfileSuccess_Header");
    creator->MP_NewProfileSuccess_TextKey = Key("MP_NewProfileSuccess_Text");
    creator->MP_NewProfileExist_HeaderKey = Key("MP_NewProfileExist_Header");
    creator->MP_NewProfileExist_TextKey = Key("MP_NewProfileExist_Text");
    creator->MP_NewProfileWrongCharacters_HeaderKey = Key("MP_NewProfileWrongCharacters_Header");
    creator->MP_NewProfileWrongCharacters_TextKey = Key("MP_NewProfileWrongCharacters_Text");
    creator->MP_NewProfileTooManyProfiles_HeaderKey = Key("MP_NewProfileTooManyProfiles_Header");
    creator->MP_NewProfileTooManyProfiles_TextKey = Key("MP_NewProfileTooManyProfiles_Text");
    creator->mainMenu = mainPanel;
    creator->ModalPanelPrefab = dialog;
    engine::Ref<game::UIProfileNewProfileHolder> creatorRef = creator;
    engine::Ref<engine::InputField> fieldRef = field;
    // The script has to be on the same object as the input field, since its Awake looks for the
    // field there.
    newProfilePanel->gameObject()->AddComponent<EndEditAction>()->action = [creatorRef](const std::string& name) {
        if (creatorRef) creatorRef->newProfile(name);
    };
    NavButton("Name", newProfilePanel->transform(), newDirector, 0, [creatorRef, fieldRef] {
        // Emptied first and focused second, so typing starts in a blank field instead of having
        // the text cleared under an edit that has already begun.
        if (creatorRef) creatorRef->clearText();
        if (fieldRef) fieldRef->ActivateInputField();
    });

    // The profile list: a new profile, back, and the entries.
    ui::NinControllableDirector* profilesDirector = Director(profilesPanel);
    profilesPanel->gameObject()->AddComponent<engine::LayoutElement>();
    auto* holder = engine::GameObject::Create("ListHolder", profilesPanel->transform());
    holder->AddComponent<engine::RectTransform>();
    auto* layout = engine::GameObject::Create("List", holder->transform())->AddComponent<engine::RectTransform>();
    auto* scrollbar = engine::GameObject::Create("Scrollbar", profilesPanel->transform())->AddComponent<engine::Scrollbar>();
    auto* list = profilesPanel->gameObject()->AddComponent<game::UIScrollPanelHandler>();
    // Needs both the list's director and the dialog, so it can only be made after them.
    list->profileButton = EntryTemplate(profilesDirector, dialog);
    list->verticalLayout = layout;
    list->scrollbar = scrollbar;
    list->currentImage = "current";
    // Set here and not with the creator's other fields, because the list did not exist yet when
    // the creator was built.
    creator->scrollPanelHandlerProfiles = list;
    // The actions below run long after this function has returned, so they capture copies of these
    // references; capturing the local pointers by reference would leave them dangling.
    engine::Ref<engine::Animator> newRef = newProfilePanel, profilesRef = profilesPanel, optionsRef = optionsPanel;
    engine::Ref<game::UIScrollPanelHandler> listRef = list;
    NavButton("New", profilesPanel->transform(), profilesDirector, 0, [newRef] { Push(newRef); });
    NavButton("Back", profilesPanel->transform(), profilesDirector, 1, [] { Pop(); });

    // The options: language, hints, back.
    ui::NinControllableDirector* optionsDirector = Director(optionsPanel);
    std::vector<std::string> languages;
    // The switcher's positions follow the order of LanguageMarks, so position n shows the n-th
    // mark. A mark "xx" needs a text under the key "Language_xx".
    for (const auto& mark : game::LocalisationManager::LanguageMarks()) languages.push_back("Language_" + mark);
    auto* gamePlay = optionsPanel->gameObject()->AddComponent<game::UISwitchersGamePlayHandler>();
    game::UISwitcher* language = Switcher("Language", optionsPanel->transform(), optionsDirector, 0, languages);
    game::UISwitcher* hints = Switcher("Hints", optionsPanel->transform(), optionsDirector, 1, {"HintsOn", "HintsOff"});
    gamePlay->SetSwitcherChangeLanguage(language);
    gamePlay->SetSwitcherChangeHintEnable(hints);
    PlaceInColumn(language, 0);
    PlaceInColumn(hints, 1);
    PlaceInColumn(NavButton("Back", optionsPanel->transform(), optionsDirector, 2, [] { Pop(); }), 2);
    // The music volume, below back in the column and after it in key order.
    engine::Slider* music = VolumeSlider("Music", optionsPanel->transform(), optionsDirector, 3);
    // Y 400 is where row 3 of the column would be. At half the usual height the slider covers 380
    // to 420, clear of Back, which ends at 460.
    Place(music->gameObject(), kColumnX, 400.0f, 320.0f, 40.0f);
    optionsPanel->gameObject()->AddComponent<game::UISwitchersSoundHandler>()->SetSliderMusic(music);

    // The chapter selection of a finished game: the chapter to start again, and back.
    engine::Animator* selectPanel = Panel("ChapterSelectPanel", canvas);
    ui::NinControllableDirector* selectDirector = Director(selectPanel);
    auto* chapter = engine::GameObject::Create("Chapter", selectPanel->transform());
    // The chapter control takes the stop at order 0 and holds the start button, which is a plain
    // one and so adds no second stop.
    auto* select = chapter->AddComponent<ui::NinControllableSelectChapter>();
    select->ninControllableDirector = selectDirector;
    select->SetOrder(0);
    select->buttonSelec = PlainButton("Start", chapter->transform(), [] { game::ResumeThroughLoading(kChapterScene); });
    NavButton("Back", selectPanel->transform(), selectDirector, 1, [] { Pop(); });

    // The credits over the menu: they run when shown and remove themselves.
    auto* creditsCanvas = engine::GameObject::Create("CreditsCanvas");
    // Hidden before the credits control is added, because showing the canvas is what starts the
    // credits; the menu's Credits button does that later.
    creditsCanvas->SetActive(false);
    auto* scrolling = engine::GameObject::Create("CreditsText", creditsCanvas->transform())->AddComponent<engine::RectTransform>();
    auto* credits = creditsCanvas->AddComponent<game::CreditsSceneControl>();
    credits->CreditsCanvas = creditsCanvas;
    credits->AnimatedCreditsPanel = scrolling;
    // The text travels 2400 units, from 600 below the origin to 1800 above it. Longer credits need
    // a larger end value to scroll out completely.
    credits->StartPosY = -600.0f;
    credits->EndPosY = 1800.0f;
    credits->fade.FadePanel = engine::GameObject::Create("CreditsFade", creditsCanvas->transform())->AddComponent<engine::Image>();
    engine::Ref<engine::GameObject> creditsRef = creditsCanvas;

    // The main menu: play, options, profiles, credits, quit.
    ui::NinControllableDirector* mainDirector = Director(mainPanel);
    // Made without an action: the action calls a component that is added to this very object in
    // the next line, so it is attached further down.
    auto* playObject = NavButton("Play", mainPanel->transform(), mainDirector, 0)->gameObject();
    auto* play = playObject->AddComponent<game::MainMenu_PlayBtn>();
    play->NewGameOrContinueSetter = Label("PlayLabel", playObject->transform());
    play->NewGameKey = Key("NewGame");
    play->ContinueGameKey = Key("Continue");
    play->SelectChapter = Key("SelectChapter");
    play->EventsSystem = events;
    play->selectPanels = selectPanel;
    PlaceInColumn(play, 0);
    engine::Ref<game::MainMenu_PlayBtn> playRef = play;
    playObject->AddComponent<ButtonAction>()->action = [playRef] {
        if (playRef) playRef->PlayBtn();
    };
    PlaceInColumn(NavButton("Options", mainPanel->transform(), mainDirector, 1, [optionsRef] { Push(optionsRef); }), 1);
    PlaceInColumn(NavButton("Profiles", mainPanel->transform(), mainDirector, 2,
                            [profilesRef, listRef] {
                                // The panel is pushed first and then the list is asked for its
                                // entries. This happens at every press, so the list is not limited
                                // to the profiles that existed when the menu was built.
                                Push(profilesRef);
                                if (listRef) listRef->createProfilesUI();
                            }),
                  2);
    auto* creditsObject = NavButton("Credits", mainPanel->transform(), mainDirector, 3)->gameObject();
    // A component of the object is enough here, since the placement goes back to its game object.
    PlaceInColumn(creditsObject->transform(), 3);
    engine::Ref<game::MainMenu_CreditsBtn> creditsButton = creditsObject->AddComponent<game::MainMenu_CreditsBtn>();
    creditsObject->AddComponent<ButtonAction>()->action = [creditsButton, creditsRef] {
        // The canvas is activated directly and not pushed, so the credits never become part of the
        // panel stack. The two references are tested separately, so one that is gone does not stop
        // the other.
        if (creditsRef) creditsRef->SetActive(true);
        if (creditsButton) creditsButton->CreditsBtn();
    };
    auto* quitObject = NavButton("Quit", mainPanel->transform(), mainDirector, 4)->gameObject();
    PlaceInColumn(quitObject->transform(), 4);
    auto* quit = quitObject->AddComponent<game::MainMenu_QuitBtn>();
    // Quitting is given the dialog and two texts, so the player can be asked first.
    quit->ModalPanelPrefab = dialog;
    quit->ModalPanelQuitHeaderKey = Key("MP_Quit_Header");
    quit->ModalPanelQuitTextKey = Key("MP_Quit_Text");
    engine::Ref<game::MainMenu_QuitBtn> quitRef = quit;
    quitObject->AddComponent<ButtonAction>()->action = [quitRef] {
        if (quitRef) quitRef->QuitBtn();
    };

    // Created last, when the panels it is given exist. It also receives the same event system as
    // the play button.
    auto* panels = engine::GameObject::Create("Panels")->AddComponent<game::UIPanelsManager>();
    panels->SetUIOpenOnInit(mainPanel);
    panels->SetUIOpenFirstRunApllication(newProfilePanel);
    panels->SetEventsSystem(events);
}

void AddPauseMenu() {
    AddEventSystem();
    auto* canvas = engine::GameObject::Create("HUD")->transform();
    // Two nested panels: the outer one is driven by BaseAnimationUI through "ChangeState", the
    // inner one uses the default "Open" like the menu's stack panels. The inner panel can be seen
    // only while the outer one is active.
    engine::Animator* pauseAnimator = Panel("PausePanel", canvas, "ChangeState");
    auto* pausePanel = pauseAnimator->gameObject()->AddComponent<game::BaseAnimationUI>();
    pausePanel->SetPanelAnimator(pauseAnimator);
    engine::Animator* mainPanel = Panel("PauseMainPanel", pauseAnimator->transform());
    ui::NinControllableDirector* director = Director(mainPanel);
    // The buttons below are used while the game is paused, so their director has to keep working
    // then.
    director->WorksInPause = true;
    auto* main = mainPanel->gameObject()->AddComponent<game::PauseMenuMainPanel>();
    // This scene makes a dialog template of its own and shares none with the main menu.
    main->ModalPanelPrefab = DialogTemplate();
    main->MP_RestartCHSuccess_HeaderKey = Key("MP_RestartCHSuccess_Header");
    main->MP_RestartSuccess_TextKey = Key("MP_RestartSuccess_Text");
    engine::Ref<game::PauseMenuMainPanel> mainRef = main;
    NavButton("Continue", mainPanel->transform(), director, 0, [mainRef] {
        if (mainRef) mainRef->continueGame();
    });
    NavButton("MainMenu", mainPanel->transform(), director, 1, [mainRef] {
        if (mainRef) mainRef->backToMainMenu();
    });
    NavButton("Restart", mainPanel->transform(), director, 2, [mainRef] {
        if (mainRef) mainRef->restartChapter();
    });

    auto* pauseObject = engine::GameObject::Create("PauseMenu");
    auto* pause = pauseObject->AddComponent<game::PauseMenuManager>();
    pause->SetPausePanel(pausePanel);
    // The first panel is given to the pause manager. The panels manager created below therefore
    // gets no opening panel, unlike the one in the main menu, and nothing here asks it to show one
    // at the start.
    pause->SetInitPanel(mainPanel);
    engine::GameObject::Create("Panels")->AddComponent<game::UIPanelsManager>();

    // The in-game menu button, pressed by the back key.
    auto* menuButton = engine::GameObject::Create("MenuButton", canvas);
    auto* button = menuButton->AddComponent<engine::Button>();
    engine::Ref<game::UIMainMenuButton> toggle = menuButton->AddComponent<game::UIMainMenuButton>();
    menuButton->AddComponent<ButtonAction>()->action = [toggle] {
        if (toggle) toggle->showMainMenu();
    };
    // The trigger holds the same button that the pointer clicks, so the back key and a click share
    // one path to showMainMenu.
    menuButton->AddComponent<game::BackButtonTrigger>()->compButton = button;
}

}  // namespace content
