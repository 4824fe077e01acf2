// Achievements: unlocks reported to the platform once signed in (kept until then, and while offline),
// the pop-up, and the node that shows it, waits for a tap and reports the unlock.

#include <gtest/gtest.h>

#include "engine/file_system.h"
#include "engine/ui/event_system.h"
#include "frontend/texts/localisation_key.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "frontend/texts/localisation_manager.h"
#include "frontend/texts/ui_setter_language.h"
#include "platform/game_services.h"
#include "player/input/input_manager_advanced.h"
#include "progress/panel_controller.h"
#include "services/achievements/achievement_manager.h"
#include "services/achievements/unlock_achievement_logic_node.h"
#include "support/log_capture.h"
#include "support/logic_fixture.h"

namespace logic_test {
namespace {

using game::AchievementManager;

// The sign-in state and the list of kept unlocks are static in the manager, and the list is also a
// file, so both outlive a test. The fixture resets them around each test and puts its own
// recording services in place of the platform's.
class AchievementsTest : public LogicFixture {
protected:
    AchievementsTest() {
        platform::SetGameServices(&services);
        AchievementManager::ResetPlatform();
        // A file left by an earlier test would otherwise add its identifiers to the lists that the
        // tests compare exactly.
        engine::FileSystem::DeleteFile(AchievementManager::PendingFileName);
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while
    // services still exists.
    ~AchievementsTest() override {
        AchievementManager::ResetPlatform();
        platform::SetGameServices(nullptr);
    }

    // The manager with its pop-up panel; its first start signs the user in.
    AchievementManager* MakeManager() {
        auto* texts = engine::GameObject::Create("Texts")->AddComponent<game::LocalisationManager>();
        EXPECT_TRUE(texts->LanguagePackLoad("EN"));
        panel = progress_test::PanelObject("PopUp");
        panel->gameObject()->SetActive(true);
        panel->gameObject()->AddComponent<engine::Text>();
        auto* setter = panel->gameObject()->AddComponent<game::UISetterLanguage>();
        auto* go = engine::GameObject::Create("Achievements");
        // Kept inactive while the panel and the text are set, so that the manager finds both when
        // SetActive(true) starts it. That start also asks for the sign-in, so a test must set
        // answerAtOnce before calling MakeManager.
        go->SetActive(false);
        auto* manager = go->AddComponent<AchievementManager>();
        manager->SetPanelAnimator(panel);
        manager->SetUIText(setter);
        go->SetActive(true);
        return manager;
    }
    // A null textKey leaves the holder without any key, which is one of the ways to get an unlock
    // with no pop-up.
    static std::shared_ptr<game::AchievementIDHolder> Holder(const char* id, const char* textKey) {
        auto holder = engine::MakeAsset<game::AchievementIDHolder>(id);
        holder->SetAchievementID(id);
        if (textKey) {
            auto key = engine::MakeAsset<game::LocalisationKey>(textKey);
            key->SetLocalKey(textKey);
            holder->SetLocalKey(key);
        }
        return holder;
    }

    // Stands in for the platform: calls and unlocked record what the manager asked for, in order,
    // while answerAtOnce and online choose how it replies.
    platform::HeadlessGameServices services;
    engine::Animator* panel = nullptr;
};

TEST_F(AchievementsTest, UnlocksBeforeTheSignInAreKeptAndReportedOnceItSucceeds) {
    services.answerAtOnce = false;
    AchievementManager* manager = MakeManager();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"activate", "authenticate"}));
    testing_support::LogCapture log;
    EXPECT_FALSE(manager->UnlockAchievement("first_steps", 100.0));
    // The same identifier again: it is refused like the first time, but the list still holds it
    // once.
    EXPECT_FALSE(manager->UnlockAchievement("first_steps", 100.0));
    EXPECT_TRUE(log.Contains("Achievement Manager: nonauthentized user or some problem with it"));
    EXPECT_EQ(AchievementManager::PendingAchievements(), std::vector<std::string>{"first_steps"});

    services.answerAtOnce = true;
    // The answer alone sends the kept unlock; no further UnlockAchievement call is needed.
    services.AnswerPending();  // the sign-in succeeds
    EXPECT_TRUE(AchievementManager::IsAuthenticate());
    EXPECT_EQ(services.unlocked, std::vector<std::string>{"first_steps"});
    EXPECT_TRUE(AchievementManager::PendingAchievements().empty());

    EXPECT_TRUE(manager->UnlockAchievement("second", 100.0));
    EXPECT_EQ(services.unlocked, (std::vector<std::string>{"first_steps", "second"}));
}

TEST_F(AchievementsTest, UnlocksWhileOfflineAreReportedWithTheNextOneAndNoneTwice) {
    AchievementManager* manager = MakeManager();
    ASSERT_TRUE(AchievementManager::IsAuthenticate());
    // Goes offline after the sign-in, so this refusal comes from the connection and not from a
    // missing user.
    services.online = false;
    EXPECT_FALSE(manager->UnlockAchievement("offline", 100.0));
    EXPECT_EQ(AchievementManager::PendingAchievements(), std::vector<std::string>{"offline"});
    services.online = true;
    EXPECT_TRUE(manager->UnlockAchievement("online", 100.0));
    // The kept identifier goes out before the new one, and each appears once.
    EXPECT_EQ(services.unlocked, (std::vector<std::string>{"offline", "online"}));
    EXPECT_TRUE(AchievementManager::PendingAchievements().empty());
}

TEST_F(AchievementsTest, KeptIdentifiersComeBackByteForByte) {
    services.answerAtOnce = false;
    AchievementManager* manager = MakeManager();
    // Byte order marks, a trailing CR and outer spaces are what a text reader may strip or
    // convert. The third literal is split because the b of "big" is a hex digit and would be read
    // as part of the \xFF escape.
    const std::vector<std::string> ids = {
        "\xEF\xBB\xBFmarked", "\xFF\xFElooks like UTF-16", "\xFE\xFF" "big", "ends in CR\r", " spaced ", "\xC3\xA9t\xC3\xA9",
    };
    for (const std::string& id : ids) EXPECT_FALSE(manager->UnlockAchievement(id, 100.0));
    EXPECT_EQ(AchievementManager::PendingAchievements(), ids) << "each rewrite reads back what it kept";
    {
        testing_support::LogCapture log;
        // The result is false here too, as for an unlock that is kept, so only the log and the
        // unchanged list show that this one was dropped.
        EXPECT_FALSE(manager->UnlockAchievement("two\nlines", 100.0));
        EXPECT_TRUE(log.Contains("an identifier with a line end cannot be kept"));
    }
    EXPECT_EQ(AchievementManager::PendingAchievements(), ids);
    services.answerAtOnce = true;
    services.AnswerPending();
    EXPECT_EQ(services.unlocked, ids);
    EXPECT_TRUE(AchievementManager::PendingAchievements().empty());
}

TEST_F(AchievementsTest, ANewManagerInALaterSceneKeepsThePlatformAndSignsInOnlyOnce) {
    MakeManager();
    engine::Runtime later;  // the next scene's run of the program goes on
    auto* go = engine::GameObject::Create("Achievements");
    go->AddComponent<AchievementManager>();
    // Still the two calls from the first manager: the second one adds neither an activation nor a
    // sign-in.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"activate", "authenticate"}));
    EXPECT_EQ(AchievementManager::Instance()->LoggedUserName(), "Player");
}

// Wires the signal "go" to the node and the node to the probe O1, so the journal gets its lines
// when the node finishes.
class UnlockNodeTest : public AchievementsTest {
protected:
    UnlockNodeTest() {
        input = engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        manager = MakeManager();
        auto go = AddVerifier<game::CustomSignalEventVerifier>();
        go->SetCustomSignal("go");
        node = Add<game::UnlockAchievementLogicNode>();
        Connect(go, node);
        Connect(node, Probe("O1"));
    }
    // Raises the event directly, without a pointer or a hit test. Only those subscribed at that
    // moment hear it, so a tap that comes too early is lost and not queued.
    void Tap() { input->ClickedDown.Raise(game::InputInfoAdvanced{}); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step(0.1f);
    }

    game::InputManagerAdvanced* input = nullptr;
    engine::EventSystem* events = nullptr;
    AchievementManager* manager = nullptr;
    std::shared_ptr<game::UnlockAchievementLogicNode> node;
};

TEST_F(UnlockNodeTest, ThePopUpWaitsForATapOnceOpenAndTheUnlockIsReportedAtTheEnd) {
    node->SetAchievementInfoHolder(Holder("first_steps", "NewGame"));
    Signal("go");
    EXPECT_TRUE(panel->GetBool("ChangeState")) << "the pop-up opens";
    EXPECT_FALSE(events->enabled()) << "buttons under the pop-up do not react";
    Tap();  // still opening: not listened to yet
    Frames(1);
    EXPECT_EQ(Journal(), Lines{});
    // Ten steps of 0.1 make one second, enough for the panel to reach its opened state.
    Frames(10);
    ASSERT_TRUE(manager->panelInOpenedState());
    Tap();
    Frames(1);
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));
    EXPECT_TRUE(events->enabled());
    EXPECT_EQ(services.unlocked, std::vector<std::string>{"first_steps"});
    EXPECT_FALSE(panel->GetBool("ChangeState")) << "closed by the tap";
}

TEST_F(UnlockNodeTest, WithoutAPopUpTheNodeFinishesAtOnceAndStillReports) {
    struct Case { const char* textKey; bool showPanel; };
    // Each case blocks the pop-up in its own way: no key, a key with empty text, and a usable key
    // with the panel switched off.
    for (Case c : {Case{nullptr, true}, Case{"", true}, Case{"NewGame", false}}) {
        ClearJournal();
        // The same node and identifier serve all three cases, so the record is emptied to show
        // that every run reports again.
        services.unlocked.clear();
        node->SetAchievementInfoHolder(Holder("quiet", c.textKey));
        node->SetShowPanelUI(c.showPanel);
        Signal("go");
        // No Frames call comes before this check: without a pop-up there is no tap to wait for.
        EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));
        EXPECT_EQ(services.unlocked, std::vector<std::string>{"quiet"});
        EXPECT_TRUE(events->enabled());
        EXPECT_FALSE(panel->GetBool("ChangeState"));
    }
}

TEST_F(UnlockNodeTest, ANodeDroppedBeforeItsEndTurnsTheEventSystemBackOn) {
    node->SetAchievementInfoHolder(Holder("first_steps", "NewGame"));
    // The ID is only a handle for the removal below; it has to match the one in ids.
    node->SetLogicNodeID(7);
    Signal("go");
    // The event system starts enabled, so without this check the last expectation could pass even
    // if the node had never turned it off.
    ASSERT_FALSE(events->enabled());
    const int ids[] = {7};
    handler->RemoveFromLogicOrderListByLOID(ids);
    Frames(1);
    EXPECT_TRUE(events->enabled());
    // The unlock is reported only when the node ends, so removing it while the pop-up waits loses
    // the report.
    EXPECT_TRUE(services.unlocked.empty()) << "dropped without finishing";
}

}  // namespace
}  // namespace logic_test
