// Analytics, social events, link buttons with their web fallback, and the rate-the-app prompt.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/application.h"
#include "engine/data_asset.h"
#include "frontend/texts/localisation_key.h"
#include "engine/file_system.h"
#include "engine/runtime.h"
#include "platform/outreach_services.h"
#include "services/outreach/analytics_manager.h"
#include "services/outreach/facebook_event_manager.h"
#include "services/outreach/more_from_us.h"
#include "services/outreach/votilo.h"
#include "services/outreach/votilo_prefab_script.h"
#include "support/log_capture.h"

namespace {

using game::Votilo;

// Registers headless services, held as members, in place of the platform's own. The platform keeps
// plain pointers to them, so the destructor has to clear these before the members go away.
class OutreachTest : public ::testing::Test {
protected:
    OutreachTest() {
        platform::SetAnalytics(&analytics);
        platform::SetSocial(&social);
        platform::SetAlerts(&alerts);
        platform::SetNetwork(&network);
        platform::SetClock(&clock);
        // Statistics live both in a file and in the Votilo instance, and both outlast a test.
        // Removing just one would let the counts of an earlier test leak in.
        engine::FileSystem::DeleteFile(Votilo::statisticsPath);
        Votilo::Reset();
    }
    ~OutreachTest() override {
        // Drops the instance while the services are still registered.
        Votilo::Reset();
        platform::SetAnalytics(nullptr);
        platform::SetSocial(nullptr);
        platform::SetAlerts(nullptr);
        platform::SetNetwork(nullptr);
        platform::SetClock(nullptr);
    }

    // Declared first and so destroyed last, after the service objects, whose registered pointers
    // are null by then.
    engine::Runtime rt;
    platform::HeadlessAnalyticsService analytics;
    platform::HeadlessSocialSdk social;
    platform::HeadlessAlertPresenter alerts;
    platform::HeadlessNetworkInfo network;
    platform::HeadlessWallClock clock;
};

TEST_F(OutreachTest, FinishedChapterAndSocialEventsCarryTheirNamesAndValues) {
    engine::GameObject::Create("Analytics")->AddComponent<game::AnalyticsManager>()->sendFinishChapter(3);
    EXPECT_EQ(analytics.events, std::vector<std::string>{"finishChapter ChapterIndex=3"});

    auto* social_ = engine::GameObject::Create("Social")->AddComponent<game::FacebookEventManager>();
    social_->LogAchieveLevel("Chapter1");
    social_->LogRateGame(4.5f);
    // The init and activate calls come from adding the component, before any event is logged.
    EXPECT_EQ(social.calls, (std::vector<std::string>{"init", "activate", "event fb_mobile_level_achieved 100 fb_description=Chapter1",
                                                      "event fb_mobile_rate 4.5"}));
}

// One activation belongs to the start and one to each of the two resumes. Going into the
// background adds none, which is why four pause changes give three activations.
TEST_F(OutreachTest, EveryResumeFromTheBackgroundActivatesTheSocialSdkAgain) {
    engine::GameObject::Create("Social")->AddComponent<game::FacebookEventManager>();
    rt.SetApplicationPaused(true);
    rt.SetApplicationPaused(false);
    rt.SetApplicationPaused(true);
    rt.SetApplicationPaused(false);
    EXPECT_EQ(social.calls, (std::vector<std::string>{"init", "activate", "activate", "activate"}));
}

// Gives the link buttons both an app address and a web address for two networks, so a test can
// tell from the opened addresses which path was taken.
class LinksTest : public OutreachTest {
protected:
    LinksTest() {
        links = engine::GameObject::Create("Links")->AddComponent<game::MoreFromUs>();
        game::MoreFromUs::Addresses a;
        a.instragramApp = "instagram://user?username=makers";
        a.instagramHtml = "https://instagram.example/makers";
        a.twitterApp = "twitter://user?screen_name=makers";
        a.twitterHtml = "https://twitter.example/makers";
        links->SetLinks(a);
    }
    // Advances in frames of 0.1 seconds so that waits run as they do in play. Summing floats can
    // produce one frame more than expected, so the tests use times well away from the one-second
    // limit.
    void Seconds(float s) {
        for (float t = 0.0f; t < s; t += 0.1f) rt.Step(0.1f);
    }
    game::MoreFromUs* links = nullptr;
};

// The app address is opened at once and the web page follows unless the game was paused in the
// meantime, the pause being the sign that another app came to the front.
TEST_F(LinksTest, TheWebPageOpensAfterASecondOnlyWhenTheGameWasNotLeftForTheApp) {
    links->OpenInstagram();
    Seconds(1.2f);
    EXPECT_EQ(engine::Application::openedUrls(),
              (std::vector<std::string>{"instagram://user?username=makers", "https://instagram.example/makers"}));

    links->OpenInstagram();
    rt.SetApplicationPaused(true);  // the app opened
    Seconds(1.2f);
    // Two addresses from the first press plus the app address of the second.
    EXPECT_EQ(engine::Application::openedUrls().size(), 3u) << "no web page after the app opened";
}

// Instagram's wait would have ended half a second after the Twitter press. Its web page is missing
// from the list, so the second press cancelled that wait instead of running beside it.
TEST_F(LinksTest, ASecondButtonReplacesTheFirstOnesWait) {
    links->OpenInstagram();
    Seconds(0.5f);
    links->OpenTwitter();
    Seconds(1.2f);
    EXPECT_EQ(engine::Application::openedUrls(),
              (std::vector<std::string>{"instagram://user?username=makers", "twitter://user?screen_name=makers",
                                        "https://twitter.example/makers"}));
}

class RatePromptTest : public OutreachTest {
protected:
    // In seconds, the unit of the wall clock that the tests move by hand.
    static constexpr int Hour = 3600;
    // Starts a session as the scene's component does.
    void StartSession(float cooldownHours = 22.0f, bool withReject = true) {
        // Each call adds a new object with its own script, while the Votilo instance stays the
        // same unless a test resets it. That lets one test play several sessions.
        auto* go = engine::GameObject::Create("Votilo");
        auto* script = go->AddComponent<game::VotiloPrefabScript>();
        script->postponeCooldownInHours = cooldownHours;
        script->playMarketAppBundleId = "com.makers.game";
        // The key's name is also its local key, and it is the label by which the tests press a
        // button.
        auto key = [](const char* name) {
            auto k = engine::MakeAsset<game::LocalisationKey>(name);
            k->SetLocalKey(name);
            return k;
        };
        script->titleLocalKey = key("RateTitle");
        script->messageLocalKey = key("RateMessage");
        script->rateButtonLocalKey = key("Rate");
        script->postponeButtonLocalKey = key("Later");
        // Left unset, this key takes the reject button out of the prompt.
        if (withReject) script->rejectButtonLocalKey = key("Never");
        // The frame runs after the fields are filled, so the session sees the cooldown, bundle ID
        // and texts.
        rt.Step(0.1f);
    }
    void Prompt() { Votilo::Instance().ForceShow(); }
    // Asks the conditions without showing anything, so it can be called repeatedly within a test.
    bool Allowed() { return Votilo::Instance().CheckConditionsAreMet(); }
};

TEST_F(RatePromptTest, FirstRunCountsTheSessionAndWritesTheFile) {
    StartSession();
    const auto& s = Votilo::Instance().Statistics();
    EXPECT_EQ(s.AppInstallAt, Votilo::Time());
    EXPECT_EQ(s.AppLaunchAt, Votilo::Time());
    EXPECT_EQ(s.SessionsCount, 1);
    // Votilo's time is the wall clock moved back by eight hours, 28800 seconds, and held as an
    // int. Stored times are on this shifted scale and must be compared with Votilo::Time(), not
    // with the raw clock.
    EXPECT_EQ(Votilo::Time(), static_cast<int>(clock.now - 8 * 3600));
    const auto text = engine::FileSystem::ReadText(Votilo::statisticsPath);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("<SessionsCount>1</SessionsCount>"), std::string::npos);
    EXPECT_NE(text->find("<ApplicationVersion>1.0</ApplicationVersion>"), std::string::npos);
    EXPECT_EQ(Votilo::Instance().RateUrl(), "https://play.google.com/store/apps/details?id=com.makers.game");

    Votilo::Reset();  // the next run reads the file back
    // The count goes to 2, not back to 1, which shows that the file was read and then counted on.
    StartSession();
    EXPECT_EQ(Votilo::Instance().Statistics().SessionsCount, 2);
}

TEST_F(RatePromptTest, ThePostponeCooldownHoldsTheNextPromptBack) {
    StartSession();
    Votilo::Instance().Show(Votilo::ShowType::InGame);
    EXPECT_EQ(alerts.shown, 1);
    EXPECT_EQ(alerts.buttons.size(), 3u);
    alerts.Press("Later");
    // 21 hours are 75600 seconds, short of the 79200 in the default cooldown of 22 hours.
    clock.now += 21 * Hour;
    EXPECT_FALSE(Allowed());
    // Now exactly 22 hours have passed, so the limit itself already counts as over.
    clock.now += 1 * Hour;
    EXPECT_TRUE(Allowed());
}

// Each case starts from a state in which the prompt is allowed and changes one thing, so the
// refusal afterwards can be put down to that change.
TEST_F(RatePromptTest, EachRuleOfTheConditionsHoldsThePromptBack) {
    struct Case { const char* what; std::function<void()> make; };
    const Case cases[] = {
        {"rejected", [this] { Prompt(), alerts.Press("Never"); }},
        {"rated", [this] { Prompt(), alerts.Press("Rate"); }},
        {"offline", [this] { network.address = "0.0.0.0"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without removing the file, the rejection from the first case would be read back and
        // block the cases after it.
        engine::FileSystem::DeleteFile(Votilo::statisticsPath);
        Votilo::Reset();
        network.address = "192.0.2.10";
        // A cooldown of zero keeps the waiting time from being the reason for a refusal.
        StartSession(0.0f);
        ASSERT_TRUE(Allowed());
        c.make();
        EXPECT_FALSE(Allowed());
    }
    // The address comes from the rated case; the offline case after it opens nothing.
    EXPECT_EQ(engine::Application::openedUrls().back(), "https://play.google.com/store/apps/details?id=com.makers.game");
}

TEST_F(RatePromptTest, ANewVersionStartsTheStatisticsAgain) {
    StartSession(0.0f);
    Prompt();
    alerts.Press("Never");
    ASSERT_TRUE(Votilo::Instance().Statistics().DialogIsRejected);
    engine::Application::SetVersion("1.1");
    // There is no Reset in between: starting a session is enough for the changed version to be
    // noticed and the rejection dropped.
    StartSession(0.0f);
    // The version is static, so it is put back before the checks; the other tests expect 1.0.
    engine::Application::SetVersion("1.0");
    EXPECT_FALSE(Votilo::Instance().Statistics().DialogIsRejected);
    EXPECT_EQ(Votilo::Instance().Statistics().SessionsCount, 1);
}

TEST_F(RatePromptTest, HoursBecomeWholeSecondsRoundedUpAndWithoutARejectTextThereAreTwoButtons) {
    // 0.0001 hours are 0.36 seconds, which round up to 1, so a tiny positive cooldown does not
    // vanish. Negative hours count as none.
    EXPECT_EQ(game::VotiloPrefabScript::HoursToSeconds(0.0001f), 1);
    EXPECT_EQ(game::VotiloPrefabScript::HoursToSeconds(22.0f), 79200);
    EXPECT_EQ(game::VotiloPrefabScript::HoursToSeconds(-1.0f), 0);
    StartSession(22.0f, false);
    Prompt();
    EXPECT_EQ(alerts.buttons.size(), 2u);
}

// The designer values are floats: the hours they hold are turned into seconds as stored.
TEST_F(RatePromptTest, RoundHoursGiveRoundSeconds) {
    // 0.1f holds slightly more than 0.1, so its exact product with 3600 is about 360.000005 and a
    // plain ceiling would give 361. Genuinely small values must still give 1, a billion hours stop
    // at the largest int, and NaN gives 0.
    const struct {
        float hours;
        int seconds;
    } cases[] = {
        {0.1f, 360}, {0.2f, 720}, {1.1f, 3960}, {0.5f, 1800}, {22.0f, 79200},
        {1e-30f, 1}, {std::numeric_limits<float>::denorm_min(), 1}, {0.0f, 0},
        {1e9f, std::numeric_limits<int>::max()}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(game::VotiloPrefabScript::HoursToSeconds(c.hours), c.seconds) << c.hours;
}

TEST_F(RatePromptTest, ADamagedStatisticsFileIsLoggedAndTreatedAsNone) {
    // The file breaks off with its elements still open. The 4 must not be used: the session count
    // below is 1, not 5.
    ASSERT_TRUE(engine::FileSystem::WriteAtomic(Votilo::statisticsPath, "<VotiloStatistics><SessionsCount>4"));
    testing_support::LogCapture log;
    StartSession();
    EXPECT_TRUE(log.Contains("Rate prompt statistics are damaged"));
    EXPECT_EQ(Votilo::Instance().Statistics().SessionsCount, 1);
}

// A count the game could never have written makes the file damaged; counting on stops at the top.
TEST_F(RatePromptTest, CountsOutsideTheirRangeMakeTheFileDamagedAndAdditionsSaturate) {
    // Writes a well-formed file with the current version, so that the counts are the sole reason
    // for rejecting it. A different version would also restart the statistics and hide the result.
    const auto file = [](const std::string& sessions, const std::string& events) {
        return "<VotiloStatistics><SessionsCount>" + sessions + "</SessionsCount><CustomEventCount>" + events +
               "</CustomEventCount><ApplicationVersion>1.0</ApplicationVersion></VotiloStatistics>";
    };
    // 2147483648 is one above the largest int, and the twenty-digit number does not fit 64 bits
    // either. The valid 3 in the last two rows leaves the event count as the one at fault.
    const struct {
        std::string sessions, events;
    } damaged[] = {{"2147483648", "0"}, {"99999999999999999999", "0"}, {"-1", "0"}, {"3", "2147483648"}, {"3", "-5"}};
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.sessions + " / " + c.events);
        // Forgets the loaded statistics so that the next session reads the file just written.
        Votilo::Reset();
        ASSERT_TRUE(engine::FileSystem::WriteAtomic(Votilo::statisticsPath, file(c.sessions, c.events)));
        testing_support::LogCapture log;
        StartSession();
        EXPECT_TRUE(log.Contains("Rate prompt statistics are damaged"));
        EXPECT_EQ(Votilo::Instance().Statistics().SessionsCount, 1);
        EXPECT_EQ(Votilo::Instance().Statistics().CustomEventCount, 0);
    }

    constexpr int top = std::numeric_limits<int>::max();
    Votilo::Reset();
    // Sessions are at the top and events one below it; both are values an int can hold, so the
    // file is accepted.
    ASSERT_TRUE(engine::FileSystem::WriteAtomic(Votilo::statisticsPath, file(std::to_string(top), std::to_string(top - 1))));
    testing_support::LogCapture log;
    StartSession();
    EXPECT_FALSE(log.Contains("damaged"));
    // The session start counted one more, and the sum stayed at the top instead of wrapping to a
    // negative number.
    EXPECT_EQ(Votilo::Instance().Statistics().SessionsCount, top);
    Votilo::Instance().IncrementCustomCounter(5);
    EXPECT_EQ(Votilo::Instance().Statistics().CustomEventCount, top);
    // The largest int plus the smallest is -1, which is raised to 0.
    Votilo::Instance().IncrementCustomCounter(std::numeric_limits<int>::min());
    EXPECT_EQ(Votilo::Instance().Statistics().CustomEventCount, 0) << "never below none";
    Votilo::Reset();  // what was saved reads back
    // Counting 2 on top of the saved 0 gives 2. No session is started here, so the session count
    // remains as it was in the file.
    Votilo::Instance().IncrementCustomCounter(2);
    EXPECT_EQ(Votilo::Instance().Statistics().CustomEventCount, 2);
    EXPECT_EQ(Votilo::Instance().Statistics().SessionsCount, top);
}

}  // namespace
