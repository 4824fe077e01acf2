// The power nodes, the power verifier, and the HUD greyness that follows the two power buttons.

#include <gtest/gtest.h>

#include "engine/rendering/material.h"
#include "logic/nodes/control_over_game_logic_node.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "player/powers/available_powers_logic_node.h"
#include "player/powers/set_power_arrow_delay_logic_node.h"
#include "player/powers/special_power_query_logic_node.h"
#include "player/powers/special_power_set_logic_node.h"
#include "powers_fixture.h"

namespace {

using powers_test::Lines;
using P = game::PlayerPowersEnum;

// Nodes are tested inside the hall's real graph: a signal starts a verifier, the verifier's slot
// leads to the node under test, and probes behind its output slots write their label to the
// journal. The journal then shows which output was followed and what happened before it.
class PowerNodes : public powers_test::PowersTest {
protected:
    void SetUp() override { hall = &StartIn("Hall"); }

    // A node of the hall's graph started by the signal "go".
    template <typename T>
    std::shared_ptr<T> OnGo() {
        // The flag is true for verifiers, which events start, and false for nodes that are reached
        // through a slot. Each call adds its own verifier, so two nodes made this way would both
        // run on one signal.
        auto go = progress_test::AddNode<game::CustomSignalEventVerifier>(*hall->graph, true);
        go->SetCustomSignal("go");
        auto node = progress_test::AddNode<T>(*hall->graph, false);
        go->SlotOut1()->emplace_back(node, game::NodeSlotEnum::S1);
        return node;
    }
    void Go() {
        // The signal is a local object handed over by address, so it is valid only during this
        // call; the tests read the results directly afterwards.
        game::CustomSignalEventData go("go");
        hall->handler->NewEvent(&go);
    }
    // A probe after output slot out of node.
    template <typename T>
    void After(const std::shared_ptr<T>& node, game::NodeSlotEnum out, const std::string& label) {
        // Several probes may hang on one node, one for each output slot, and the labels tell them
        // apart.
        auto probe = progress_test::AddNode<logic_test::ProbeLogicNode>(*hall->graph, false, label, journal);
        content::Connect(node, probe, out);
    }

    // The journal without the "go" signal itself.
    Lines Out() {
        Lines lines = Take();
        // The space in the pattern limits the filter to the signal's own lines; a label that
        // merely begins with the same letters would be kept.
        std::erase_if(lines, [](const std::string& l) { return l.rfind("go ", 0) == 0; });
        return lines;
    }

    progress_test::StageRig* hall = nullptr;
};

// The time shift is forbidden here and the node still sets a time-shift phase, as its request does
// not count as the player's. The probe's line comes last, so the node passes control on only after
// the whole change has been announced.
TEST_F(PowerNodes, SetNodeIsAGraphsRequestAndFollowsO1) {
    auto node = OnGo<game::SpecialPowerSetLogicNode>();
    node->SetPowerSet(P::TimeShiftSpheresPhase);
    After(node, game::NodeSlotEnum::S1, "after");
    powers->SetCanUseTimeShift(false);
    Go();
    EXPECT_EQ(powers->CurrentPower(), P::TimeShiftSpheresPhase);
    EXPECT_EQ(Out(), (Lines{"sys_nonePowerOff special=0 time=0", "sys_timeShiftSpheresPhaseOn special=0 time=1",
                            "sound timeshift_activate_S", "event 4", "after"}));
}

TEST_F(PowerNodes, QueryNodeFollowsO1ForTheQueriedPowerElseO2) {
    auto node = OnGo<game::SpecialPowerQueryLogicNode>();
    node->SetPowerQuery(P::EchoWaves);
    After(node, game::NodeSlotEnum::S1, "yes");
    After(node, game::NodeSlotEnum::S2, "no");
    Go();
    // SetCurrentPower() stores the power without announcing it: the journal below holds the two
    // probe lines and none of a change.
    powers->SetCurrentPower(P::EchoWaves);
    Go();
    EXPECT_EQ(Out(), (Lines{"no", "yes"}));
}

// The enabled event is 1 as soon as one of the three powers may be used, as the row with only the
// glove shows. The events are raised on each run of the node, even for a value that stays the
// same: echo is 0 in the first row and is announced as 0 again in the second.
TEST_F(PowerNodes, AvailablePowersRaisesTheEnabledEventBeforeTheThreeCanUseEvents) {
    auto node = OnGo<game::AvailablePowersLogicNode>();
    After(node, game::NodeSlotEnum::S1, "after");
    engine::SubscriptionSet subs;
    // Builds a listener that writes its label and the value it received, so the journal shows the
    // order across four separate events.
    auto journalOf = [this](const char* what) {
        return [this, what](bool on) { journal->push_back(std::string(what) + (on ? " 1" : " 0")); };
    };
    // The set keeps the four subscriptions together until the end of the test.
    subs.Add(powers->specialPowersEnabled.Subscribe(journalOf("enabled")));
    subs.Add(powers->echoPowerChanged.Subscribe(journalOf("echo")));
    subs.Add(powers->timeShiftPowerChanged.Subscribe(journalOf("time")));
    subs.Add(powers->armGlovePowerChanged.Subscribe(journalOf("glove")));
    struct Case {
        bool echo, time, glove;
        Lines expected;
    };
    const Case cases[] = {
        {false, false, false, {"enabled 0", "echo 0", "time 0", "glove 0", "after"}},
        {false, false, true, {"enabled 1", "echo 0", "time 0", "glove 1", "after"}},
        {true, false, false, {"enabled 1", "echo 1", "time 0", "glove 0", "after"}},
    };
    for (const Case& c : cases) {
        node->SetCanUseEchoWavesPowers(c.echo);
        node->SetCanUseTimeShiftPowers(c.time);
        node->SetCanUseArmGlovePowers(c.glove);
        Go();
        EXPECT_EQ(Out(), c.expected);
        EXPECT_EQ(powers->CanUseEchoWaves(), c.echo);
        EXPECT_EQ(powers->CanUseTimeShift(), c.time);
        EXPECT_EQ(powers->CanUseArmGlove(), c.glove);
    }
}

TEST_F(PowerNodes, ArrowDelayNodeSetsTheChosenArrowsDelay) {
    auto node = OnGo<game::SetPowerArrowDelayLogicNode>();
    node->SetPowerArrow(game::SetPowerArrowDelayLogicNode::PowerArrowType::Down);
    node->SetValue(0.5f);
    Go();
    EXPECT_EQ(powers->PowerArrowDownDelay(), 0.5f);
    // The other arrow keeps its delay of 3 s, so the node writes only the one it is set to. The
    // second run reuses the node with its value unchanged and moves just the choice of arrow.
    EXPECT_EQ(powers->PowerArrowUpDelay(), 3.0f);
    node->SetPowerArrow(game::SetPowerArrowDelayLogicNode::PowerArrowType::Up);
    Go();
    EXPECT_EQ(powers->PowerArrowUpDelay(), 0.5f);
}

TEST_F(PowerNodes, VerifierMatchesItsPowerOrAnyChangeAndItsCopyKeepsTheSettings) {
    auto any = progress_test::AddNode<game::PlayerPowerChangedVerifier>(*hall->graph, true);
    any->SetReactToAnyChange(true);
    // The probe is connected before the copy is made, so there is a slot entry to compare. Equal
    // slots mean that the copy points to the same following node and not to a duplicate of it.
    After(any, game::NodeSlotEnum::S1, "any");
    auto copy = std::dynamic_pointer_cast<game::PlayerPowerChangedVerifier>(any->MakeCopyOfLogicNode());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->ReactToAnyChange());
    EXPECT_EQ(copy->SlotOut1(), any->SlotOut1());

    powers->ChangePower(P::EchoWaves, false);
    powers->ChangePower(P::NoneActivated, false);
    Lines events;
    // Power signals and sounds are left out, which keeps the event lines and the probe's answers.
    // Each event is followed directly by the verifier's probe.
    for (const std::string& line : Out())
        if (line.rfind("sys_", 0) != 0 && line.rfind("sound", 0) != 0) events.push_back(line);
    EXPECT_EQ(events, (Lines{"event 1", "any", "event 0", "any"}));
    // A payload of another type does not match.
    game::CustomSignalEventData other("x");
    // The verifier is called directly with a signal in place of a power change. Reacting to any
    // change still means any change of power, so no slot is followed.
    any->EventExecutionStart(0.0f, &other, hall->handler);
    EXPECT_EQ(any->NodeExecutionFinish(), game::NoNodeSlot);
}

// The greyness is read from the material, the place where the fade's result has to arrive. Frames
// last 0.25 s, so a full fade of 2 s is eight steps, and the step run at the start is one of them.
class Greyness : public powers_test::PowersTest {
protected:
    void SetUp() override {
        hall = &StartIn("Hall");
        powers->SetUIWithGreyScale(hud);
        rt.Step(0.25f);  // a fade's first step, run when it starts, counts this frame time
    }
    float Material() const { return hud->GetFloat("_Greyness"); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(0.25f);
    }
    // The buttons are set one after the other. With both going inactive, the first call still
    // leaves one active, so the grey fade begins with the second.
    void Buttons(bool echo, bool time) {
        powers->SetEchoWavesPowerButtonActive(echo);
        powers->SetTimeShiftPowerButtonActive(time);
    }

    std::shared_ptr<engine::Material> hud = engine::MakeAsset<engine::Material>("HUD");
    progress_test::StageRig* hall = nullptr;
};

TEST_F(Greyness, BothButtonsInactiveFadeTheHudGreyAndOneActiveFadesItBack) {
    Buttons(false, false);
    // The step at the start and three frames make 4 * 0.25 = 1 s, and 1 s of 2 s gives 0.5.
    Frames(3);  // 1 s of the 2 s fade
    EXPECT_NEAR(powers->CurrentGreyness(), 0.5f, 1e-4f);
    EXPECT_NEAR(Material(), 0.5f, 1e-4f);
    powers->SetEchoWavesPowerButtonActive(false);  // same value: the fade goes on unchanged
    // Four more frames complete the 2 s. Had the repeated value restarted the fade, the material
    // would not have reached 1 yet.
    Frames(4);
    EXPECT_EQ(Material(), 1.0f);
    powers->SetTimeShiftPowerButtonActive(true);
    // The way back counts alike: the starting step and one frame are 0.5 s, a quarter of the fade,
    // so greyness falls from 1 to 0.75.
    Frames(1);
    EXPECT_NEAR(Material(), 0.75f, 1e-4f);
    Frames(6);
    EXPECT_EQ(Material(), 0.0f);
}

TEST_F(Greyness, StageThatKeepsPowersColouredStartsNoGreyFadeButLetsARunningOneEnd) {
    Buttons(false, false);
    Frames(8);
    EXPECT_EQ(Material(), 1.0f);
    powers->SetEchoWavesPowerButtonActive(true);
    Frames(3);
    EXPECT_NEAR(Material(), 0.5f, 1e-4f);
    // The flag is set in the middle of the fade back to colour. Both buttons are then inactive
    // again, which would otherwise start a grey fade; here the running one goes on from 0.5 and
    // ends at 0.
    hall->stage->DoNotGreyOutPowers = true;
    powers->SetEchoWavesPowerButtonActive(false);
    EXPECT_FALSE(powers->EchoWavesPowerButtonActive());
    Frames(4);
    EXPECT_EQ(Material(), 0.0f);
}

TEST_F(Greyness, ControlSwitchesGreyTheHudThroughTheButtons) {
    // The control node's defaults make both power buttons inactive.
    auto go = progress_test::AddNode<game::CustomSignalEventVerifier>(*hall->graph, true);
    go->SetCustomSignal("go");
    auto control = progress_test::AddNode<game::ControlOverGameLogicNode>(*hall->graph, false);
    go->SlotOut1()->emplace_back(control, game::NodeSlotEnum::S1);
    game::CustomSignalEventData signal("go");
    hall->handler->NewEvent(&signal);
    // Eight frames and the starting step are 2.25 s, a little more than one fade needs.
    Frames(8);
    EXPECT_EQ(Material(), 1.0f);
    // The static call works without a node of the graph. It selects the echo waves and also brings
    // the power buttons back, which is what takes the grey away.
    game::GameControlingLogicNode::SetGameControl(game::ControlOverGameInitPower::EchoActive, true, false, true, true,
                                                  true, true, true);
    EXPECT_EQ(powers->CurrentPower(), P::EchoWaves);
    Frames(8);
    EXPECT_EQ(Material(), 0.0f);
}

}  // namespace
