/*
 * Drives menu screens by keyboard: a director keeps a screen's controls in a ring, Up, Down and
 * Tab move the selection, Enter presses the selected control and a highlighter fades to show it.
 * KeyboardNavigationTest builds the scene, and its buttons write their clicks to the journal;
 * SliderNavigationTest adds a selected slider. Controls join their director during a step, so a
 * test adds its buttons and steps before it sends keys. A selection drops after four seconds
 * without use, so the number of frames stepped matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/objects.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"
#include "player/input/input_manager_advanced.h"
#include "player/input/nin_controllable_controls.h"
#include "player/input/nin_controllable_director.h"
#include "player/input/nin_controllable_highlighters.h"
#include "player/input/slider_event_extension.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/inventory/inventory_object.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/menus/pause_menu_manager.h"
#include "frontend/panels/base_animation_ui.h"
#include "frontend/panels/ui_panels_manager.h"
#include "progress/panel_controller.h"

namespace {

namespace ui = game::Orvik::Veltane::Core::UI;
using engine::KeyCode;
using Lines = std::vector<std::string>;

class KeyboardNavigationTest : public ::testing::Test {
protected:
    KeyboardNavigationTest() {
        // The time of last use is static and outlives a test, so it is reset here; otherwise a
        // screen opened by one test could show a selection because of keys used in another.
        ui::NinControllableDirector::SetLastActiveControllableTime(ui::NinControllableDirector::NoActivityYet);
        engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        director = engine::GameObject::Create("Screen")->AddComponent<ui::NinControllableDirector>();
    }

    // A button of the given order whose presses go into the journal; with its image highlighter.
    ui::NinControllableButton* Button(const std::string& name, int order, bool active = true) {
        auto* go = engine::GameObject::Create(name);
        // Set before the components are added, so that an inactive button never starts and never
        // joins the ring.
        go->SetActive(active);
        auto* button = go->AddComponent<engine::Button>();
        subs.Add(button->onClick.Subscribe([this, name] { journal.push_back("click " + name); }));
        auto* control = go->AddComponent<ui::NinControllableButton>();
        control->button = button;
        control->SetOrder(order);
        // Assigned after AddComponent, which works because joining happens at a later step; a test
        // may still swap the director until then.
        control->ninControllableDirector = director;
        auto* highlighter = go->AddComponent<ui::NinControllableHighlighterUIImage>();
        highlighter->UIImage = go->AddComponent<engine::Image>();
        control->Highlighter = highlighter;
        return control;
    }
    static float Phase(ui::NinControllable* c) { return c->Highlighter->HighlightPhase(); }
    // One frame with the key down and one with it up, so a call costs 0.1 s at the default dt and
    // the next call is a new press.
    void Key(KeyCode key) {
        engine::Input::scripted().PressKey(key);
        rt.Step(dt);
        engine::Input::scripted().ReleaseKey(key);
        rt.Step(dt);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
    // The selected position, or -1 while nothing is selected.
    int Current() const { return director->IsControllableSelected() ? director->CurSelectedIndex() : -1; }

    engine::Runtime rt;
    float dt = 0.05f;
    ui::NinControllableDirector* director = nullptr;
    Lines journal;
    engine::SubscriptionSet subs;
};

TEST_F(KeyboardNavigationTest, KeysMoveRoundTheControlsInOrderAndTheFirstOnlyShowsTheSelection) {
    auto* c2 = Button("C", 2);
    auto* c0 = Button("A", 0);
    auto* c1 = Button("B", 1);
    auto* disabled = Button("Disabled", 1, false);  // never started, so never navigated to
    rt.Step(dt);
    ASSERT_EQ(director->AllControllables().size(), 3u);
    EXPECT_EQ(director->AllControllables()[0].get(), c0);
    EXPECT_EQ(director->AllControllables()[2].get(), c2);
    struct Step {
        KeyCode key;
        int selected;
    } steps[] = {{KeyCode::DownArrow, 0}, {KeyCode::DownArrow, 1}, {KeyCode::UpArrow, 0},
                 {KeyCode::UpArrow, 2},   {KeyCode::Tab, 0},       {KeyCode::Tab, 1}};
    // The first key just shows position 0. After that, Up from 0 wraps to 2 and Tab from 2 wraps
    // to 0.
    for (const Step& s : steps) {
        Key(s.key);
        EXPECT_EQ(Current(), s.selected) << static_cast<int>(s.key);
    }
    // 0.4 s outlasts both fades, 0.3 s in and 0.15 s out.
    Frames(8);
    EXPECT_FLOAT_EQ(Phase(c1), 1.0f);
    EXPECT_FLOAT_EQ(Phase(c0), 0.0f);
    Key(KeyCode::Return);
    EXPECT_EQ(journal, Lines{"click B"});
    (void)disabled;
}

TEST_F(KeyboardNavigationTest, DestroyedControlsDropOutOfTheRing) {
    Button("A", 0);
    auto* b = Button("B", 1);
    Button("C", 2);
    rt.Step(dt);
    Key(KeyCode::DownArrow);
    Key(KeyCode::DownArrow);
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Current(), 2);
    // Removing B moves C from position 2 to 1. The director follows the control and not the
    // number, so Down leads past the end to A at 0, and Up comes back to C.
    engine::DestroyImmediate(b->gameObject());
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Current(), 0) << "C kept its place as current, then moved on past the end";
    Key(KeyCode::UpArrow);
    Key(KeyCode::Return);
    EXPECT_EQ(journal, Lines{"click C"});
    EXPECT_EQ(director->AllControllables().size(), 2u);
}

TEST_F(KeyboardNavigationTest, ControlsOfEqualOrderGoInFrontAndASingleControlOnlyProlongs) {
    auto* first = Button("First", 5);
    rt.Step(dt);
    auto* later = Button("Later", 5);
    rt.Step(dt);
    // Both have order 5, and the newer one is placed before the older.
    EXPECT_EQ(director->AllControllables()[0].get(), later);
    director->UnRegisterControllable(later);
    Key(KeyCode::DownArrow);
    Key(KeyCode::DownArrow);
    Key(KeyCode::UpArrow);
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(director->AllControllables()[0].get(), first);
}

TEST_F(KeyboardNavigationTest, TheSelectionFadesAfterFourSecondsOfRealTimeEvenWhilePaused) {
    auto* a = Button("A", 0);
    auto* b = Button("B", 1);
    rt.Step(dt);
    Key(KeyCode::DownArrow);
    Key(KeyCode::DownArrow);
    // Game time stands still from here, so a drop after four seconds shows that real time is
    // counted.
    engine::Time::SetTimeScale(0.0f);
    Frames(76);  // 3.85 s since the last key
    EXPECT_EQ(Current(), 1);
    // Stops on the very frame the selection drops, so that the fade out can still be caught part
    // way.
    for (int i = 0; i < 10 && Current() != -1; ++i) rt.Step(dt);
    EXPECT_EQ(Current(), -1);
    EXPECT_GT(Phase(b), 0.0f) << "fading out over 0.15 s";
    Frames(4);
    EXPECT_FLOAT_EQ(Phase(b), 0.0f);
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Current(), 1) << "the next key shows the same control again";
    (void)a;
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(KeyboardNavigationTest, ButtonsArePressedByTheKeysTheirOptionNames) {
    using Option = ui::NinControllableButton::AddClickDownOptionType;
    struct Case {
        Option option;
        Lines enter, left;
    } cases[] = {{Option::NpadButtonRight, {"click X"}, {}}, {Option::NpadButtonLeft, {}, {"click X"}}, {Option::None, {}, {}}};
    auto* x = Button("X", 0);
    rt.Step(dt);
    Key(KeyCode::DownArrow);
    for (const Case& c : cases) {
        // The option is changed on a live button and must apply to the next key. With None neither
        // key clicks.
        x->AdditionalClickDownOption = c.option;
        journal.clear();
        Key(KeyCode::Return);
        EXPECT_EQ(journal, c.enter) << static_cast<int>(c.option);
        journal.clear();
        Key(KeyCode::LeftArrow);
        EXPECT_EQ(journal, c.left) << static_cast<int>(c.option);
    }
    // A button that resets its director's position does so before its click runs.
    auto* y = Button("Y", 1);
    rt.Step(dt);
    y->OnClickInitIndexInDirector = true;
    // Left at -1 it would mean the handler never ran. Y is at position 1 before Execute, so the 0
    // read in its click shows the reset came first.
    int positionAtClick = -1;
    subs.Add(y->button->onClick.Subscribe([&] { positionAtClick = director->CurSelectedIndex(); }));
    Key(KeyCode::DownArrow);
    y->Execute();
    EXPECT_EQ(positionAtClick, 0);
}

// The screen's button opens another panel; a second Enter while its own panel still closes would
// press it again. Keys wait until the change is over, and a release still reaches the screen.
TEST_F(KeyboardNavigationTest, KeysWaitWhileThePanelsChange) {
    auto* panels = engine::GameObject::Create("Panels")->AddComponent<game::UIPanelsManager>();
    auto panel = [](const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(progress_test::PanelController("Open"));
        return animator;
    };
    engine::Animator* menu = panel("Menu");
    engine::Animator* options = panel("Options");
    auto* open = Button("Open", 0);
    subs.Add(open->button->onClick.Subscribe([&] { panels->OpenPanel_PUSH(options); }));
    auto* other = Button("Other", 1);
    panels->OpenPanel_PUSH(menu);
    Frames(6);
    Key(KeyCode::DownArrow);
    Key(KeyCode::Return);
    ASSERT_EQ(journal, Lines{"click Open"});
    // Makes sure the next two keys really fall within the change; otherwise the checks after them
    // would prove nothing.
    ASSERT_TRUE(panels->IsChangingPanels());
    Key(KeyCode::Return);
    Key(KeyCode::DownArrow);
    EXPECT_EQ(journal, Lines{"click Open"}) << "nothing pressed while the menu closes";
    EXPECT_EQ(Current(), 0) << "nor moved";
    Frames(8);
    ASSERT_FALSE(panels->IsChangingPanels());
    EXPECT_EQ(panels->StackPeek(), options);
    EXPECT_TRUE(options->gameObject()->activeSelf());
    EXPECT_TRUE(options->GetBool("Open"));
    // The selection was kept, so this moves from 0 to 1 at once. The Down sent during the change
    // was dropped, not saved up, or the selection would have wrapped back to 0.
    Key(KeyCode::DownArrow);
    Key(KeyCode::Return);
    EXPECT_EQ(journal, (Lines{"click Open", "click Other"}));
    (void)other;
}

TEST_F(KeyboardNavigationTest, PointerExitLeavesTheControlCurrentAndEnterStillPressesIt) {
    auto* a = Button("A", 0);
    auto* b = Button("B", 1);
    rt.Step(dt);
    b->OnPointerEnter(engine::PointerEventData{});
    EXPECT_EQ(Current(), 1);
    Frames(8);
    EXPECT_FLOAT_EQ(Phase(b), 1.0f);
    // Leaving takes away the highlight only: B remains the control Enter acts on.
    b->OnPointerExit(engine::PointerEventData{});
    Frames(8);
    EXPECT_FLOAT_EQ(Phase(b), 0.0f);
    Key(KeyCode::Return);
    EXPECT_EQ(journal, Lines{"click B"});
    (void)a;
}

TEST_F(KeyboardNavigationTest, AFadeInInterruptedHalfWayFadesOutOverTheFullDuration) {
    auto* a = Button("A", 0);
    rt.Step(dt);
    dt = 0.03f;
    a->Highlighter->StartHighlight(false);
    Frames(5);  // 0.15 of 0.3 s
    EXPECT_NEAR(Phase(a), 0.5f, 1e-4f);
    a->Highlighter->EndHighlight(false);
    EXPECT_NEAR(Phase(a), 0.5f, 1e-4f);
    // 0.09 s of the 0.15 s fade have passed: 0.5 * (1 - 0.09 / 0.15) = 0.2. A fade at a fixed rate
    // would have dropped by 0.6 and be at 0 by now.
    Frames(3);
    EXPECT_NEAR(Phase(a), 0.2f, 1e-3f);
    Frames(3);
    EXPECT_FLOAT_EQ(Phase(a), 0.0f);
}

TEST_F(KeyboardNavigationTest, TheInventoryBarWrapsOverTheItemsHeldWithinItsSlots) {
    auto* inventory = engine::GameObject::Create("Inventory")->AddComponent<game::InventoryManager>();
    director->SpecialCaseInventoryControllable = true;
    for (int i = 0; i < 4; ++i) Button("Slot" + std::to_string(i), i);
    rt.Step(dt);
    auto item = [](const char* n) { return engine::MakeAsset<game::InventoryObject>(n); };
    // Two items in four slots: Down shows 0, goes to 1 and wraps to 0, so the empty slots are not
    // selected.
    inventory->SetCurrentItems({item("a"), item("b")});
    Key(KeyCode::DownArrow);
    Key(KeyCode::DownArrow);
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Current(), 0) << "wrapped over the two items held";
    Key(KeyCode::DownArrow);
    // 4.5 s without a key. An inventory bar goes back to its first slot, while an ordinary screen
    // keeps its place.
    Frames(90);
    EXPECT_EQ(Current(), -1);
    EXPECT_EQ(director->CurSelectedIndex(), 0) << "back to the first slot after the selection dropped";
    // More items than slots: positions stay within the registered slots.
    inventory->SetCurrentItems({item("a"), item("b"), item("c"), item("d"), item("e"), item("f")});
    // The first Up shows 0, the rest go 3, 2, 1, 0. Wrapping over all six items would end at 2
    // instead.
    for (int i = 0; i < 5; ++i) Key(KeyCode::UpArrow);
    EXPECT_EQ(Current(), 0);
    EXPECT_TRUE(director->IsValidControllableIndex(3));
    EXPECT_FALSE(director->IsValidControllableIndex(4));
}

TEST_F(KeyboardNavigationTest, NothingMovesWhileThePauseMenuIsShownUnlessTheScreenWorksInPause) {
    engine::GameObject::Create("Audio")->AddComponent<game::AudioManager>();
    engine::Animator* pauseAnimator = progress_test::PanelObject("Pause panel");
    auto* pausePanel = pauseAnimator->gameObject()->AddComponent<game::BaseAnimationUI>();
    pausePanel->SetPanelAnimator(pauseAnimator);
    auto* pause = engine::GameObject::Create("Pause")->AddComponent<game::PauseMenuManager>();
    pause->SetPausePanel(pausePanel);
    auto* a = Button("A", 0);
    rt.Step(dt);
    pause->PauseMenu();
    ASSERT_TRUE(pause->PauseMenuShowed());
    Key(KeyCode::DownArrow);
    Key(KeyCode::Return);
    // The pause menu holds back the pointer as well as the keys.
    a->OnPointerEnter(engine::PointerEventData{});
    EXPECT_EQ(Current(), -1);
    EXPECT_TRUE(journal.empty());
    director->WorksInPause = true;
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Current(), 0);
    Key(KeyCode::Return);
    EXPECT_EQ(journal, Lines{"click A"});
}

TEST_F(KeyboardNavigationTest, AScreenOpenedWithinFourSecondsOfKeyUseShowsItsSelectionAtOnce) {
    Button("A", 0);
    rt.Step(dt);
    auto* second = engine::GameObject::Create("Second screen")->AddComponent<ui::NinControllableDirector>();
    second->SelectCurrentInOnEnable = true;
    auto* other = Button("Other", 0);
    // Replaces the fixture's director before the first step, so the button joins the second
    // screen.
    other->ninControllableDirector = second;
    rt.Step(dt);
    // The selection is brought back when the object is enabled, so the screen is switched off and
    // on to trigger it.
    second->gameObject()->SetActive(false);
    second->gameObject()->SetActive(true);
    EXPECT_FALSE(second->IsControllableSelected()) << "no key used yet";
    // This marks the time of last use, which the screens share. The second screen reopens 3.5 s
    // later, inside the four seconds, and showing its selection marks the time afresh.
    Key(KeyCode::DownArrow);
    second->gameObject()->SetActive(false);
    Frames(70);  // 3.5 s
    second->gameObject()->SetActive(true);
    EXPECT_TRUE(second->IsControllableSelected());
    second->gameObject()->SetActive(false);
    EXPECT_FALSE(second->IsControllableSelected()) << "disabling drops the selection";
    Frames(90);  // showing it marked the time again
    second->gameObject()->SetActive(true);
    EXPECT_FALSE(second->IsControllableSelected());
}

// Passes the start and end of each slide from the extension to the component that raises changed
// when the value has moved in between. The constructor ends by stepping and pressing Down, so the
// slider is selected and the left and right keys act on it.
class SliderNavigationTest : public KeyboardNavigationTest {
protected:
    SliderNavigationTest() {
        auto* go = engine::GameObject::Create("Volume");
        slider = go->AddComponent<engine::Slider>();
        slider->SetValue(0.5f);
        extension = go->AddComponent<ui::SliderEventExtension>();
        extension->slider = slider;
        changed = go->AddComponent<ui::SliderDraggingChangedValue>();
        subs.Add(extension->onBeginDrag.Subscribe([this](float v) {
            journal.push_back("begin");
            changed->OnBeginDrag(v);
        }));
        subs.Add(extension->onEndDrag.Subscribe([this](float v) {
            // Written before the value is passed on, so "end" stands ahead of "changed" in the
            // journal.
            journal.push_back("end");
            changed->OnEndDrag(v);
        }));
        subs.Add(changed->onDraggingChangedValue.Subscribe([this](float) { journal.push_back("changed"); }));
        control = go->AddComponent<ui::NinControllableSlider>();
        control->slider = slider;
        control->sliderEventExtensin = extension;
        control->ninControllableDirector = director;
        rt.Step(dt);
        Key(KeyCode::DownArrow);
    }
    engine::Slider* slider = nullptr;
    ui::SliderEventExtension* extension = nullptr;
    ui::SliderDraggingChangedValue* changed = nullptr;
    ui::NinControllableSlider* control = nullptr;
};

TEST_F(SliderNavigationTest, ATapStepsOnceAndHoldingSlidesAfterHalfASecond) {
    Key(KeyCode::RightArrow);
    EXPECT_NEAR(slider->value(), 0.51f, 1e-5f);
    EXPECT_EQ(journal, (Lines{"begin", "end", "changed"}));
    journal.clear();
    engine::Input::scripted().PressKey(KeyCode::RightArrow);
    Frames(30);  // held 1.5 s
    engine::Input::scripted().ReleaseKey(KeyCode::RightArrow);
    rt.Step(dt);
    // One step of 0.01 at once, then after 0.5 s a slide for the remaining second at 0.1 per
    // second: 0.51 + 0.01 + 0.1 = 0.62. The tolerance allows for about one frame of sliding,
    // 0.005.
    EXPECT_NEAR(slider->value(), 0.51f + 0.01f + 0.1f, 0.006f);
    // The whole hold is a single slide, so the change is raised once, however many frames it
    // takes.
    EXPECT_EQ(journal, (Lines{"begin", "end", "changed"}));
    // A slide that ends where it began raises no change.
    journal.clear();
    extension->OnBeginDrag();
    extension->OnEndDrag();
    EXPECT_EQ(journal, (Lines{"begin", "end"}));
}

TEST_F(SliderNavigationTest, LosingTheHighlightEndsASlideInProgress) {
    engine::Input::scripted().PressKey(KeyCode::LeftArrow);
    rt.Step(dt);
    EXPECT_EQ(journal, Lines{"begin"});
    // Ends the slide within the call, while the key is still down.
    director->DisableInstantAll();
    EXPECT_EQ(journal, (Lines{"begin", "end", "changed"}));
    engine::Input::scripted().ReleaseKey(KeyCode::LeftArrow);
    rt.Step(dt);
    // The release after that must not end the slide a second time.
    EXPECT_EQ(journal.size(), 3u);
}

}  // namespace
