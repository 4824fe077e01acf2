/*
 * Tests the widgets of the options menu: arrow switchers, the handler that links two of them to
 * the current profile, translated dropdowns, and the percent label of a slider. Switchers pass
 * each step to subscribers, which the fixture collects in reports and the handler turns into
 * profile changes. Registered language packs yield texts such as "EN:High", so one comparison
 * shows both the language and the key. Fields are set before the first step or wake-up, when the
 * components read them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/transform.h"
#include "engine/ui/dropdown.h"
#include "frontend/menus/drop_down_options.h"
#include "frontend/menus/ui_slider_text_changer.h"
#include "frontend/menus/ui_switcher.h"
#include "frontend/menus/ui_switchers_game_play_handler.h"
#include "frontend/panels/base_animation_ui.h"
#include "progress/hints/hint_manager.h"
#include "frontend/texts/localisation_manager.h"
#include "frontend_fixture.h"
#include "support/log_capture.h"

namespace {

using frontend_test::Key;

class SwitcherTest : public frontend_test::MenuTest {
protected:
    // A switcher over the given label keys, with its reports collected.
    game::UISwitcher* Switcher(std::initializer_list<const char*> keys) {
        auto* go = engine::GameObject::Create("Switcher");
        auto* switcher = go->AddComponent<game::UISwitcher>();
        label = Label("Label", go->transform());
        switcher->SetTextForSwitching(label);
        for (const char* k : keys) switcher->PossibleQuality().push_back(Key(k));
        // Called again, the helper overwrites label and reportsSub, so both then belong to the
        // switcher made last.
        reportsSub = switcher->DelegateChangeSwitcherValue.Subscribe([this](int v) { reports.push_back(v); });
        return switcher;
    }

    game::UISetterLanguage* label = nullptr;
    std::vector<int> reports;
    // Declared after reports and therefore destroyed before it, so the subscription never outlives
    // the vector its callback writes to.
    engine::Subscription reportsSub;
};

TEST_F(SwitcherTest, ArrowsStepRoundTheListShowTheLabelAndReport) {
    frontend_test::RegisterPack("EN", {"Low", "Mid", "High"});
    Localisation()->LanguagePackLoad("EN");
    game::UISwitcher* s = Switcher({"Low", "Mid", "High"});
    // Starts on the last position, so that a single step to the right already has to wrap round to
    // 0.
    s->initIndex(2);
    EXPECT_EQ(Shown(label), "EN:High");
    EXPECT_TRUE(reports.empty()) << "initIndex reports nothing";
    s->switchGraphicQualityRight();
    EXPECT_EQ(s->Index(), 0);
    EXPECT_EQ(Shown(label), "EN:Low");
    s->switchGraphicQualityLeft();
    s->switchGraphicQualityLeft();
    EXPECT_EQ(Shown(label), "EN:Mid");
    // One report for each step: right from 2 gives 0, left from 0 wraps to 2, and left again gives
    // 1.
    EXPECT_EQ(reports, (std::vector<int>{0, 2, 1}));
}

TEST_F(SwitcherTest, AnEmptyListOrAPositionOutsideItIsLoggedAndSkipped) {
    testing_support::LogCapture log;
    game::UISwitcher* empty = Switcher({});
    empty->switchGraphicQualityRight();
    empty->switchGraphicQualityLeft();
    EXPECT_EQ(empty->Index(), 0);
    game::UISwitcher* two = Switcher({"A", "B"});
    // Two labels allow positions 0 and 1. The 5 is logged but kept as the index, and the step from
    // there is refused as well.
    two->initIndex(5);
    two->switchGraphicQualityLeft();
    EXPECT_EQ(two->Index(), 5);
    EXPECT_TRUE(reports.empty());
    // Four calls fall outside a list: two steps on the empty one, initIndex(5) and the step from
    // 5.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 4);
}

class GamePlayOptionsTest : public SwitcherTest {
protected:
    // May be called repeatedly within a test: the profile is created once and reused, while the
    // handler and both switchers are new each time. The profile is given its settings before the
    // handler exists, because the handler takes the starting positions from it.
    void Build(const char* language, bool hintsOn) {
        if (!Profiles()->CurrentProfile()) {
            ASSERT_EQ(Profiles()->AddNewPlayerProfile("Ann"), game::ProfileManager::AddProfileResultEnum::Succefull);
            Profiles()->ActivateAnotherProfile("Ann", false);
        }
        Profiles()->CurrentProfile()->SetProfileLanguage(language);
        Profiles()->CurrentProfile()->SetHintsEnable(hintsOn);
        auto* handlerObject = engine::GameObject::Create("Options");
        handler = handlerObject->AddComponent<game::UISwitchersGamePlayHandler>();
        std::vector<const char*> marks;
        for (const auto& m : game::LocalisationManager::LanguageMarks()) marks.push_back(m.c_str());
        languages = Switcher({});
        // The marks are known only at run time and Switcher takes a fixed initializer list, so the
        // switcher is made empty and filled here.
        for (const char* m : marks) languages->PossibleQuality().push_back(Key(m));
        // The order matters: position 0 means hints on, position 1 means off.
        hints = Switcher({"On", "Off"});
        handler->SetSwitcherChangeLanguage(languages);
        handler->SetSwitcherChangeHintEnable(hints);
        rt.Step(0.05f);
    }
    // Reads the saved file and not the profile in memory, so a change that was never written would
    // be noticed.
    std::string StoredList() { return Body(ListFile()); }

    game::UISwitchersGamePlayHandler* handler = nullptr;
    game::UISwitcher* languages = nullptr;
    game::UISwitcher* hints = nullptr;
};

TEST_F(GamePlayOptionsTest, SwitchersStartAtTheProfilesSettings) {
    // DE is at position 2 and HI at 15, the last one. XX is not in the table and falls back to 0.
    struct Case {
        const char* language;
        bool hintsOn;
        int languagePosition, hintPosition;
    } cases[] = {{"DE", true, 2, 0}, {"HI", false, 15, 1}, {"XX", true, 0, 0}};
    for (const Case& c : cases) {
        Build(c.language, c.hintsOn);
        EXPECT_EQ(languages->Index(), c.languagePosition) << c.language;
        EXPECT_EQ(hints->Index(), c.hintPosition) << c.language;
        // Placing a switcher at its start must not look like a choice made by the player.
        EXPECT_TRUE(reports.empty()) << c.language;
    }
}

TEST_F(GamePlayOptionsTest, ChangesLoadTheLanguageAndSaveTheProfile) {
    frontend_test::RegisterPack("ES", {"Play"});
    frontend_test::RegisterPack("HI", {"Play"});
    Build("DE", true);
    auto* play = Label("Play");
    play->localKey = Key("Play");
    play->RegisterEvents();
    // One step right of DE, from position 2 to 3, is ES.
    languages->switchGraphicQualityRight();
    EXPECT_EQ(Profiles()->CurrentProfile()->ProfileLanguage(), "ES");
    EXPECT_EQ(Shown(play), "ES:Play") << "a language change refreshes every text";
    // The line breaks on both sides demand a line holding the mark alone, so an ES inside another
    // word does not count.
    EXPECT_NE(StoredList().find("\nES\n"), std::string::npos) << StoredList();
    // Only moves the switcher, as initIndex reports nothing; the step left then wraps from 0 to
    // 15, which is HI.
    languages->initIndex(0);
    languages->switchGraphicQualityLeft();
    EXPECT_EQ(Profiles()->CurrentProfile()->ProfileLanguage(), "HI");

    // No hint manager in the main menu: only the profile stores the switch.
    hints->switchGraphicQualityRight();
    EXPECT_FALSE(Profiles()->CurrentProfile()->HintsEnable());
    hints->switchGraphicQualityRight();
    EXPECT_TRUE(Profiles()->CurrentProfile()->HintsEnable());

    // In a chapter the hints on screen follow the switch at once.
    auto* hintManager = engine::GameObject::Create("Hints")->AddComponent<game::HintManager>();
    auto* hintButton = engine::GameObject::Create("HintButton")->AddComponent<game::BaseAnimationUI>();
    hintManager->SetPanelHintButton(hintButton);
    // From here on the handler passes the switch on to the hint manager as well as to the profile.
    handler->SetMainMenuScene(false);
    hints->switchGraphicQualityRight();
    EXPECT_FALSE(hintButton->gameObject()->activeSelf());
    hints->switchGraphicQualityRight();
    EXPECT_TRUE(hintButton->gameObject()->activeSelf());

    // A position outside the table keeps the language.
    handler->changeLanguageValue(16);
    EXPECT_EQ(Profiles()->CurrentProfile()->ProfileLanguage(), "HI");
    EXPECT_EQ(Localisation()->LanguageName(), "HI");
}

TEST_F(SwitcherTest, DropdownsTakeTheTextsOfTheLanguage) {
    frontend_test::RegisterPack("EN", {"Low", "High"});
    frontend_test::RegisterPack("DE", {"Low", "High"});
    Localisation()->LanguagePackLoad("EN");
    auto* go = engine::GameObject::Create("Quality");
    // Inactive while it is put together, so the keys are already there when waking up fills the
    // dropdown.
    go->SetActive(false);
    auto* dropdown = go->AddComponent<engine::Dropdown>();
    auto* options = go->AddComponent<game::DropDownOptions>();
    options->localizationKeys = {Key("Low"), Key("High")};
    go->SetActive(true);
    // Selects the second entry so that the later check can tell a kept selection from one reset to
    // 0 by the refill.
    dropdown->value = 1;
    EXPECT_EQ(dropdown->options(), (std::vector<std::string>{"EN:Low", "EN:High"}));
    Localisation()->LanguagePackLoad("DE");
    EXPECT_EQ(dropdown->options(), (std::vector<std::string>{"DE:Low", "DE:High"}));
    EXPECT_EQ(dropdown->value, 1);
    engine::DestroyImmediate(go);
    Localisation()->LanguagePackLoad("EN");  // no listener left behind
}

TEST_F(SwitcherTest, SliderLabelsShowWholePercentsAndTurnTheWheels) {
    auto* sliderObject = engine::GameObject::Create("Slider");
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    // Gives 75.6 percent, which must show as 75: the label cuts the fraction off and does not
    // round.
    slider->SetValue(0.756f);
    auto* labelObject = engine::GameObject::Create("Percent");
    auto* text = labelObject->AddComponent<engine::Text>();
    auto* changer = labelObject->AddComponent<game::UISliderTextChanger>();
    auto* left = engine::GameObject::Create("WheelLeft")->transform();
    auto* right = engine::GameObject::Create("WheelRight")->transform();
    changer->wheelLeft = left;
    changer->wheelRight = right;
    // Half a turn backwards over the full range: a value of 1 puts the wheels at -180 degrees.
    changer->direction = -0.5f;
    changer->SetComponentSlider(slider);
    rt.Step(0.05f);
    EXPECT_EQ(text->text(), "75");
    EXPECT_EQ(left->rotation(), engine::Quaternion::Identity()) << "the wheels wait for the first change";
    struct Case {
        float value;
        const char* shown;
    } cases[] = {{0.999f, "99"}, {1.0f, "100"}, {0.0f, "0"}};
    for (const Case& c : cases) {
        slider->SetValue(c.value);
        // No frame is stepped after SetValue, so the label and the wheels must follow the slider's
        // change directly.
        EXPECT_EQ(text->text(), c.shown) << c.value;
        // The expected angle takes the same way through a quaternion as the measured one, so both
        // are wrapped alike. For 0.999 the raw angle is -179.82, which may be read back as 180.18.
        const float expected = engine::Quaternion::Euler(0, 0, c.value * 360.0f * -0.5f).EulerAngles().z;
        EXPECT_NEAR(left->eulerAngles().z, expected, 1e-3f) << c.value;
        EXPECT_NEAR(right->eulerAngles().z, expected, 1e-3f) << c.value;
    }
}

}  // namespace
