/*
 * Runs the scrolling credits and the thank-you screen against the engine with fixed time steps.
 * The credits tests step a prepared scene in 0.05 s frames and compare the scroll position, the
 * fade's alpha and the moment of removal with the elapsed time. The thank-you tests check the time
 * format, the mail and store addresses handed to the application, and the way to the main menu.
 * Those that need a runtime create their own, without a shared fixture.
 */
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "frontend/credits/credits_scene_control.h"
#include "frontend/credits/thank_you_scene_control.h"
#include "services/outreach/votilo.h"
#include "frontend/credits/thank_you_scene_send_email.h"
#include "frontend/texts/localisation_manager.h"
#include "frontend_fixture.h"
#include "player/input/input_manager_advanced.h"

namespace {

using frontend_test::Key;

class CreditsTest : public ::testing::Test {
protected:
    CreditsTest() {
        input = engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        canvas = engine::GameObject::Create("Credits canvas");
        panel = engine::GameObject::Create("Scrolling", canvas->transform())->AddComponent<engine::RectTransform>();
        fade = engine::GameObject::Create("Fade", canvas->transform())->AddComponent<engine::Image>();
        auto* go = engine::GameObject::Create("Credits");
        // Kept inactive until the fields below are set, so that the component first wakes with its
        // canvas, panel and fade in place.
        go->SetActive(false);
        credits = go->AddComponent<game::CreditsSceneControl>();
        credits->CreditsCanvas = canvas;
        credits->AnimatedCreditsPanel = panel;
        credits->StartPosY = -500.0f;
        credits->EndPosY = 1500.0f;
        credits->fade.FadePanel = fade;
        go->SetActive(true);
        // Taken after activation, when the credits already listen for presses; subtracting their
        // one listener gives the count expected once they are gone.
        subscribersBefore = input->ClickedDown.subscriberCount() - 1;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(0.05f);
    }
    // Both references start empty, so a test has to assign them first or this is true from the
    // start. They are used because the raw pointers would dangle after the credits remove
    // themselves.
    bool Gone() const { return !creditsRef && !canvasRef; }

    engine::Runtime rt;
    game::InputManagerAdvanced* input = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::Image* fade = nullptr;
    game::CreditsSceneControl* credits = nullptr;
    engine::Ref<game::CreditsSceneControl> creditsRef;
    engine::Ref<engine::GameObject> canvasRef;
    std::size_t subscribersBefore = 0;
};

TEST_F(CreditsTest, LeftAloneTheyScrollFadeOutAfterNineSecondsAndRemoveThemselves) {
    creditsRef = credits;
    canvasRef = canvas;
    rt.Step(0.05f);
    // The fade-in takes 1 s from alpha 1, so one 0.05 s frame leaves 0.95.
    EXPECT_NEAR(fade->color().a, 0.95f, 1e-4f) << "fading in from black";
    Frames(99);  // 5 s
    // After 100 frames, 5 s have passed and the panel is halfway: -500 + 2000 * 0.5 = 500, which
    // makes the full scroll 10 s.
    EXPECT_NEAR(panel->anchoredPosition().y, 500.0f, 1e-2f);
    EXPECT_FLOAT_EQ(fade->color().a, 0.0f);
    Frames(78);  // 8.9 s
    EXPECT_FALSE(credits->CancelingCredits());
    // This brings the total to 181 frames, 9.05 s, just past the start of the fade-out at 9 s. At
    // 199 frames they still exist, and at 203 frames, 10.15 s, they must be gone.
    Frames(3);
    EXPECT_TRUE(credits->CancelingCredits());
    Frames(18);  // 9.9 s
    EXPECT_FALSE(Gone());
    EXPECT_GT(fade->color().a, 0.8f) << "fading out to black";
    Frames(4);
    EXPECT_TRUE(Gone());
    EXPECT_EQ(input->ClickedDown.subscriberCount(), subscribersBefore) << "their press listener went with them";
}

TEST_F(CreditsTest, APressEndsThemFromWhereTheFadeInGotTo) {
    creditsRef = credits;
    canvasRef = canvas;
    rt.Step(0.05f);
    engine::Input::scripted().PressButton(0);
    rt.Step(0.05f);
    EXPECT_TRUE(credits->CancelingCredits());
    // Two frames of fading in bring alpha to about 0.9. The fade-out has to continue from there,
    // because a jump to a clear screen would show as a value near 0.
    const float reached = fade->color().a;
    EXPECT_GT(reached, 0.85f) << "from about phase 0.1 down to black";
    credits->CancelCredits();  // only the first call acts
    // Removal comes about 1 s after the press: 19 frames are 0.95 s, and the two after them reach
    // 1.05 s.
    Frames(19);
    EXPECT_FALSE(Gone());
    Frames(2);
    EXPECT_TRUE(Gone());
}

TEST(ThankYouTest, PlayTimeCountsAllHours) {
    struct Case {
        // Hours do not wrap into days: 90061 s is 25 * 3600 + 61, shown as 25:01:01. Fractions are
        // cut off, so 59.9 gives 59 seconds, and negative times show as zero.
        double seconds;
        const char* shown;
    } cases[] = {{3725, "01:02:05"}, {90061, "25:01:01"}, {0, "00:00:00"}, {59.9, "00:00:59"}, {-4, "00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(game::ThankYouSceneControl::FormatPlayTime(c.seconds), c.shown) << c.seconds;
}

TEST(ThankYouTest, MailLinksEncodeSpacesAsPercentTwenty) {
    struct Case {
        const char* text;
        const char* escaped;
    } cases[] = {{"Thank you", "Thank%20you"}, {"a+b", "a%2Bb"}, {"Z\xC3\xBCrich & co", "Z%C3%BCrich%20%26%20co"}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(game::ThankYouSceneSendEmail::MyEscapeURL(c.text), c.escaped) << c.text;

    engine::Runtime rt;
    frontend_test::RegisterPack("EN", {"Subject", "Body"});
    engine::GameObject::Create("Texts")->AddComponent<game::LocalisationManager>()->LanguagePackLoad("EN");
    auto* mail = engine::GameObject::Create("Mail")->AddComponent<game::ThankYouSceneSendEmail>();
    mail->subjectKey = Key("Subject");
    mail->bodyKey = Key("Body");
    mail->openDefaultEmailEditor();
    // The pack turns the key Subject into the text "EN:Subject", and the colon comes out as %3A.
    // The separators of the address itself stay unescaped.
    EXPECT_EQ(engine::Application::openedUrls(), std::vector<std::string>{"mailto:?subject=EN%3ASubject&body=EN%3ABody"});
    // The MenuTest fixture clears the resources in its destructor; this test does not use it and
    // has to drop its language pack itself.
    engine::Resources::Clear();
}

TEST(ThankYouTest, RateUsOpensTheRatePromptsStoreAddress) {
    engine::Runtime rt;
    // Votilo is reached through a static instance, so it is reset before and after to keep this
    // store address from mixing with other tests.
    game::Votilo::Reset();
    game::Votilo::Instance().Init(game::Votilo::GetStoreUrl("", "com.makers.game"), std::nullopt, std::nullopt, std::nullopt);
    engine::GameObject::Create("ThankYou")->AddComponent<game::ThankYouSceneControl>()->RateUs();
    EXPECT_EQ(engine::Application::openedUrls(),
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.makers.game"});
    game::Votilo::Reset();
}

TEST(ThankYouTest, LeavingFadesOutAndLetsTheMainMenuIn) {
    engine::Runtime rt;
    std::vector<std::string> loaded;
    engine::SceneManager::RegisterScene("MainMenu", [](engine::Scene&) {});
    engine::SceneManager::RegisterScene("Thanks", [](engine::Scene&) {});
    rt.LoadSceneNow("Thanks");
    // Subscribed only after the "Thanks" scene has loaded, so the list holds later loads alone.
    auto sub = engine::SceneManager::sceneLoaded().Subscribe([&](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* screen = engine::GameObject::Create("Thanks")->AddComponent<game::ThankYouSceneControl>();
    auto* label = engine::GameObject::Create("Time");
    label->AddComponent<engine::Text>();
    screen->TotalPlayTime = label->AddComponent<game::UISetterLanguage>();
    for (int i = 0; i < 60; ++i) rt.Step(0.05f);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "00:00:00");
    EXPECT_TRUE(loaded.empty()) << "the main menu waits behind the screen";
    screen->CancelCredits();
    // The repeated call must not load the menu twice: the list below has to hold exactly one
    // entry.
    screen->CancelCredits();
    EXPECT_FALSE(events->enabled());
    for (int i = 0; i < 30; ++i) rt.Step(0.05f);
    EXPECT_EQ(loaded, std::vector<std::string>{"MainMenu"});
}

}  // namespace
