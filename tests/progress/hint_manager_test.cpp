/*
 * Plays the hint manager against a small chapter, stepping frames by hand and reading the result
 * from animator flags, label text, played sounds and button parents. A hint is chosen from an
 * ordered list by which progress values are still 0; after a wait the hint button is offered, and
 * a press shows the current level's text and starts the timer for the next level. The manager
 * shares the progress graph and the hint list with the fixture, so a test drives it by setting a
 * value node. Waits are cumulative within a test, so the order and length of the steps decide what
 * each check sees.
 */
#include <gtest/gtest.h>

#include "chapter_fixture.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "frontend/panels/base_animation_ui.h"
#include "frontend/panels/rotating_sprite.h"
#include "frontend/texts/localisation_key.h"
#include "frontend/texts/localisation_manager.h"
#include "frontend/texts/ui_setter_language.h"
#include "panel_controller.h"
#include "progress/hints/hint.h"
#include "progress/hints/hint_button_holder.h"
#include "progress/hints/hint_manager.h"
#include "progress/hints/rotating_hour_glass.h"
#include "stage_fixture.h"

namespace {

// Uses one string as both asset name and lookup key, so a hint built from "NewGame" shows whatever
// the loaded language pack holds for that key, here "New game".
std::shared_ptr<game::LocalisationKey> Key(const std::string& text) {
    auto key = engine::MakeAsset<game::LocalisationKey>(text);
    key->SetLocalKey(text);
    return key;
}

// A chapter with a hint manager, its panels and a level-button template, and two hints: "lamp" (three
// levels, needed while "lamp" is 0) before "door" (one level, needed while "door" is 0).
class HintTest : public progress_test::StageTest {
protected:
    void SetUp() override {
        texts = engine::GameObject::Create("Texts")->AddComponent<game::LocalisationManager>();
        // The label checks compare with the English texts, so a failed load has to stop here: a
        // fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(texts->LanguagePackLoad("EN"));
        hall = &AddStage("Hall");
        stages()->SetStartingStageControl(hall->control);
        lamp = progress_test::AddValue(progress, "lamp");
        door = progress_test::AddValue(progress, "door");
        lampHint = MakeHint("lamp hint", {"NewGame", "Continue", "Quit"}, lamp);
        doorHint = MakeHint("door hint", {"ProfileName"}, door);
        // Order is priority: the first hint whose value is still 0 becomes current. With lamp 0
        // and door 0 that is the lamp hint, with lamp 1 and door 0 the door hint, and with both at
        // 1 there is none.
        hints->progressHints = {lampHint, doorHint};

        auto* canvas = engine::GameObject::Create("Canvas");
        parking = engine::GameObject::Create("Parking");
        engine::GameObject* templates = engine::GameObject::Create("Templates");
        // The template's own active flag is on while its parent's is off, so the template stays
        // out of the scene without being switched off itself.
        templates->SetActive(false);
        MakeButtonTemplate(templates->transform());
        container = engine::GameObject::Create("Level buttons", canvas->transform());
        hintButton = Panel("Hint button", canvas->transform());
        magic = Panel("Magic", canvas->transform());

        textPanel = progress_test::PanelObject("Hint text", "ChangeState", canvas->transform());
        textPanel->gameObject()->SetActive(true);
        label = textPanel->gameObject()->AddComponent<engine::Text>();
        auto* setter = textPanel->gameObject()->AddComponent<game::UISetterLanguage>();
        auto* go = engine::GameObject::Create("Hints");
        // Held inactive while the references, the graph and the hint list are filled in, so
        // everything the manager works with is in place when its object is switched on below.
        go->SetActive(false);
        manager = go->AddComponent<game::HintManager>();
        manager->SetPanelAnimator(textPanel);
        manager->SetUIText(setter);
        manager->SetOutOfRenderPanel(parking->transform());
        manager->SetButton(buttonTemplate);
        manager->SetPanelButton(container->transform());
        manager->SetPanelHintButton(hintButton);
        manager->SetPanelMagicColor(magic);
        manager->SetValueProgressGraph(progress);
        manager->SetProgressHints(hints);
        go->SetActive(true);
        // Comes last because the scene must be complete by then: the level buttons that the tests
        // look up are made from the template, container and parking object set above.
        StartUp();
    }

    // Each key becomes one level of the hint, in the order given, and the single condition node
    // decides whether the hint is still needed. The node is shared with the progress graph, so a
    // later SetValue on it is seen through the hint too.
    std::shared_ptr<game::Hint> MakeHint(const std::string& name, std::vector<std::string> keys,
                                         std::shared_ptr<game::ValueNode> condition) {
        auto hint = engine::MakeAsset<game::Hint>(name);
        for (const auto& k : keys) hint->localizationKeys.push_back(Key(k));
        hint->valueNodes.push_back(std::move(condition));
        return hint;
    }
    // Builds an animated panel whose open state can be read back from the "ChangeState" flag, and
    // activates it after its animator has been assigned.
    game::BaseAnimationUI* Panel(const char* name, engine::Transform* parent) {
        engine::Animator* a = progress_test::PanelObject(name, "ChangeState", parent);
        auto* panel = a->gameObject()->AddComponent<game::BaseAnimationUI>();
        panel->SetPanelAnimator(a);
        a->gameObject()->SetActive(true);
        return panel;
    }
    // Puts together by hand the parts that the tests expect on each level button: a clickable
    // button, a holder with its number text, the two wheels, the arrow and an hourglass with its
    // own sand.
    void MakeButtonTemplate(engine::Transform* parent) {
        engine::Animator* a = progress_test::PanelObject("Level button", "ClosedTransparency", parent);
        buttonTemplate = a->gameObject();
        buttonTemplate->SetActive(true);
        buttonTemplate->AddComponent<engine::Button>();
        auto* holder = buttonTemplate->AddComponent<game::HintButtonHolder>();
        for (const char* child : {"TopMediumWheel", "BottomMediumWheel", "HelpArrow"}) {
            auto* c = engine::GameObject::Create(child, buttonTemplate->transform());
            c->AddComponent<engine::Image>();
            // The two wheels also get a rotating sprite; the arrow is left as a plain picture.
            if (std::string(child) != "HelpArrow") c->AddComponent<game::RotatingSpriteGame>();
        }
        auto* number = engine::GameObject::Create("Number", buttonTemplate->transform())->AddComponent<engine::Text>();
        holder->SetText(number);
        auto* glass = buttonTemplate->AddComponent<game::RotatingHourGlass>();
        // The sand is a child of the template, which lets a test tell whether a copied button
        // points at its own sand or still at the template's.
        glass->sandTop = engine::GameObject::Create("Top sand", buttonTemplate->transform())->transform();
    }

    // Counts stepped time, not scaled game time, so frames still run while the time scale is 0.
    // The small tolerance stops rounding in the sum from adding a frame: Wait(0.5) is two steps of
    // 0.25.
    void Wait(float seconds, float dt = 0.25f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) rt.Step(dt);
    }
    // Index 0 is hint level 1. The reference is looked up afresh on every call and the index is
    // not checked, so it must stay below the four buttons made.
    engine::GameObject* LevelButton(int i) { return manager->PanelButtons()[static_cast<std::size_t>(i)].get(); }
    bool Clickable(int i) { return LevelButton(i)->GetComponent<engine::Button>()->interactable; }
    bool Offered() { return hintButton->PanelAnimator()->GetBool("ChangeState"); }
    bool TextShown() { return textPanel->GetBool("ChangeState"); }
    // Empties the record as it returns it. Tests also call it for that effect alone, to drop
    // earlier sounds before the step they want to check.
    std::vector<std::string> Sounds() {
        auto out = audio->played;
        audio->played.clear();
        return out;
    }

    game::LocalisationManager* texts = nullptr;
    progress_test::StageRig* hall = nullptr;
    // Made with the fixture object, before SetUp runs, because SetUp adds the value nodes to this
    // graph as one of its first steps.
    std::shared_ptr<game::ValueGraph> progress = engine::MakeAsset<game::ValueGraph>("Progress");
    std::shared_ptr<game::ValueNode> lamp, door;
    std::shared_ptr<game::Hint> lampHint, doorHint;
    std::shared_ptr<game::ProgressHint> hints = engine::MakeAsset<game::ProgressHint>("Hints");
    engine::GameObject* parking = nullptr;
    engine::GameObject* buttonTemplate = nullptr;
    engine::GameObject* container = nullptr;
    game::BaseAnimationUI* hintButton = nullptr;
    game::BaseAnimationUI* magic = nullptr;
    engine::Animator* textPanel = nullptr;
    engine::Text* label = nullptr;
    game::HintManager* manager = nullptr;
};

TEST_F(HintTest, FourLevelButtonsAreMadeWithOnlyTheFirstClickable) {
    ASSERT_EQ(manager->PanelButtons().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* b = LevelButton(i);
        EXPECT_EQ(b->GetComponent<game::HintButtonHolder>()->LevelHint(), i);
        // Levels are counted from 0 in the holder but shown from 1, so the button at index 2 reads
        // "3".
        EXPECT_EQ(b->GetComponent<game::HintButtonHolder>()->text()->text(), std::to_string(i + 1));
        EXPECT_EQ(Clickable(i), i == 0);
        // The closed look must agree with the clickable state: index 0 is open, indexes 1 to 3 are
        // closed.
        EXPECT_EQ(b->GetComponent<engine::Animator>()->GetBool("ClosedTransparency"), i > 0);
        EXPECT_FALSE(b->GetComponent<game::RotatingHourGlass>()->enabled());
    }
    // the lamp hint has three levels: the fourth button is parked
    EXPECT_EQ(manager->CurrentHint(), lampHint);
    EXPECT_EQ(LevelButton(3)->transform()->parent(), parking->transform());
    EXPECT_EQ(LevelButton(2)->transform()->parent(), container->transform());
}

TEST_F(HintTest, TheButtonIsOfferedAfterItsWaitWhichAPauseHolds) {
    Wait(29.5f);
    EXPECT_FALSE(Offered());
    // The frames go on with the time scale at 0, so the next 10 s must add nothing. The wait is
    // then 29.5 + 1.0 = 30.5 s, just past the 30 s needed; had the pause counted, the button would
    // have been offered at once.
    engine::Time::SetTimeScale(0.0f);
    Wait(10.0f);
    EXPECT_FALSE(Offered());
    engine::Time::SetTimeScale(1.0f);
    Wait(1.0f);
    EXPECT_TRUE(Offered());
    EXPECT_TRUE(magic->PanelAnimator()->GetBool("ChangeState"));
    // Exactly one entry: the offer is heard once, not again on each later frame.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_new_hint_S"});
}

TEST_F(HintTest, PressesShowTheLevelsAsTheirTimersRunOut) {
    Wait(30.0f);
    // Drops the sound of the offer, so the check after the press sees the text sound alone.
    Sounds();
    std::vector<std::string> shown;
    auto sub = manager->HintTextShown.Subscribe([&](const game::LocalisationKey& k) { shown.push_back(k.LocalKey()); });
    manager->HintPressed();
    EXPECT_EQ(shown, std::vector<std::string>{"NewGame"});
    EXPECT_TRUE(TextShown());
    EXPECT_EQ(label->text(), "New game");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_text_hint_S"});
    EXPECT_TRUE(manager->NewHintLevelTimerInProgress);
    // The hourglass runs on the button of the level being waited for, index 1, and not on the one
    // just pressed.
    EXPECT_TRUE(LevelButton(1)->GetComponent<game::RotatingHourGlass>()->enabled());
    Wait(1.0f);  // the text closes after its reading time: 8 characters x 0.085 s
    EXPECT_FALSE(TextShown());

    manager->HintPressed();  // while the timer runs: the same text, no second timer
    EXPECT_EQ(label->text(), "New game");
    Wait(30.0f);
    EXPECT_FALSE(Clickable(1));
    // 1 s plus 30 s have passed since the first press. Had the second press restarted the timer,
    // this would be near 30 instead; the tolerance leaves room for about two frames of 0.25 s.
    EXPECT_NEAR(manager->hourGlassElapsedTime, 31.0f, 0.6f);
    auto* glass = LevelButton(1)->GetComponent<game::RotatingHourGlass>();
    ASSERT_EQ(glass->sandTop->parent(), LevelButton(1)->transform());  // the copy's own sand
    // The sand shrinks in step with the 60 s wait for the second level: at 31 s its height is 1 -
    // 31/60, about 0.48.
    EXPECT_NEAR(glass->sandTop->localScale().y, 1.0f - manager->hourGlassElapsedTime / 60.0f, 0.02f);
    Wait(29.5f);
    EXPECT_TRUE(Clickable(1));
    // The level number counts from 1, so level 2 goes with the button at index 1. The total since
    // the first press is now 1 + 30 + 29.5 = 60.5 s.
    EXPECT_EQ(manager->CurrentHintLevel(), 2);
    EXPECT_FALSE(LevelButton(1)->GetComponent<engine::Animator>()->GetBool("ClosedTransparency"));
    EXPECT_FALSE(manager->hourGlassIsOpened);
    Sounds();

    manager->HintPressed();
    EXPECT_EQ(label->text(), "Continue");
    Wait(30.0f);  // later levels wait 30 s
    EXPECT_EQ(manager->CurrentHintLevel(), 3);
    manager->HintPressed();
    EXPECT_EQ(label->text(), "Quit\nthe game");
    EXPECT_FALSE(manager->NewHintLevelTimerInProgress);  // the last level times nothing
    // An earlier level can be read again from its own button: index 1 brings back the second text
    // although the third is current.
    LevelButton(1)->GetComponent<game::HintButtonHolder>()->showText();
    EXPECT_EQ(label->text(), "Continue");
}

TEST_F(HintTest, OnlyNonZeroChangesMoveOnAndEachRestartsTheWait) {
    Wait(20.0f);
    door->SetValue(0.0f);  // a change to 0 is ignored
    // 20 + 10.5 = 30.5 s since the start. The offer arrives on time, which shows that setting the
    // door to 0 did not restart the wait.
    Wait(10.5f);
    EXPECT_TRUE(Offered());
    manager->HintPressed();
    EXPECT_EQ(label->text(), "New game");

    lamp->SetValue(1.0f);  // the lamp is done: the door hint comes, after its wait
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(manager->NewHintLevelTimerInProgress);
    Wait(20.0f);
    progress_test::AddValue(progress, "clock")->SetValue(2.0f);  // still the door: yet the wait starts again
    // 40 s after the lamp changed but just 20 s after the clock did, so nothing is offered yet;
    // the next 10 s complete the 30 s counted from the clock.
    Wait(20.0f);
    EXPECT_FALSE(Offered());
    Wait(10.0f);
    EXPECT_TRUE(Offered());
    manager->HintPressed();
    EXPECT_EQ(manager->CurrentHint(), doorHint);
    EXPECT_EQ(label->text(), "Profile name");
    EXPECT_FALSE(manager->NewHintLevelTimerInProgress);  // one text: no level timer
    EXPECT_EQ(LevelButton(1)->transform()->parent(), parking->transform());

    Wait(0.5f);
    door->SetValue(1.0f);  // nothing more is needed
    // With lamp and door both non-zero no hint is left. A press must then do no harm, and even 40
    // s of waiting offers nothing.
    EXPECT_EQ(manager->CurrentHint(), nullptr);
    manager->HintPressed();
    Wait(40.0f);
    EXPECT_FALSE(Offered());
}

TEST_F(HintTest, AnOverrideListTakesOverAtTheNextPress) {
    auto five = MakeHint("five", {"NewGame", "Continue", "Quit", "ProfileName", "NewGame"}, door);
    auto list = engine::MakeAsset<game::ProgressHint>("Minigame hints");
    list->progressHints = {five};
    manager->SetProgressHintOverrride(list);
    // Negative times are taken as 0, so each further level below opens within the half second
    // waited.
    manager->SetHintSecondLevelTime(-3.0f);
    manager->SetHintMoreThanSecondLevelTime(-1.0f);
    EXPECT_EQ(manager->HintSecondLevelTime(), 0.0f);
    manager->HintPressed();
    EXPECT_EQ(manager->CurrentHint(), five);
    // Five texts fill all four buttons, so none is parked, unlike with the three-level lamp hint.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(LevelButton(i)->transform()->parent(), container->transform());
    for (int level = 2; level <= 4; ++level) {
        Wait(0.5f);
        EXPECT_EQ(manager->CurrentHintLevel(), level);
        manager->HintPressed();
    }
    Wait(1.0f);
    EXPECT_EQ(manager->CurrentHintLevel(), 4);  // the fifth text is never offered
}

TEST_F(HintTest, SwitchedOffTheTimersRunButNothingIsOfferedOrHeard) {
    manager->panelHintButtonEnabled(false);
    EXPECT_FALSE(hintButton->gameObject()->activeSelf());
    EXPECT_FALSE(textPanel->gameObject()->activeSelf());
    // With the wait at 0 the offer is due at once, so 1 s is enough both to hear it while switched
    // on and to show its silence while switched off.
    manager->SetHintTimeForNextHint(-1.0f);
    EXPECT_EQ(manager->HintTimeForNextHint(), 0.0f);
    manager->panelHintButtonEnabled(true);
    Wait(1.0f);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_new_hint_S"});
    manager->panelHintButtonEnabled(false);
    // Moves on to the door hint, which starts a new wait of 0 s while the panel is off; the second
    // that follows would bring another offer sound if the switch were ignored.
    lamp->SetValue(1.0f);
    Wait(1.0f);
    EXPECT_TRUE(Sounds().empty());
}

}  // namespace
