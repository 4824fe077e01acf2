// The power state machine: which changes are made or refused, and the order in which a change reaches
// the stage's graph, the listeners, the secondary cameras and the sound; the time handle's windows.

#include <gtest/gtest.h>

#include "powers_fixture.h"
#include "support/log_capture.h"

namespace {

using powers_test::Lines;
using game::PlayerPowersEnum;
using P = PlayerPowersEnum;

// The tests compare the journal as text: signals, listener calls and sounds add their lines as
// they happen, so one comparison checks both what happened and in which order. Take() hands over
// the lines gathered since the last call, and a test calls it after its preparation to drop that
// part.
class PowerChanges : public powers_test::PowersTest {
protected:
    void SetUp() override {
        StartIn("Hall");
        ListenToChanges();
        // The line holds the position the event carries and the one read back from the manager at
        // that moment, so it shows that the new position is already stored when listeners run.
        // Cutting the text to four characters drops digits without rounding: 0.5 prints as
        // 0.500000 and is kept as 0.50.
        windows = powers->TimeHandleChanged.Subscribe([this](int window, float handle) {
            journal->push_back("window " + std::to_string(window) + " " + std::to_string(handle).substr(0, 4) +
                               " reads " + std::to_string(powers->CurrentTimeHandlePosition()).substr(0, 4));
        });
    }
    engine::Subscription windows;
};

// One change between two powers. The flags apply to the change under test, not to reaching the
// starting power. An empty expected list means that nothing is announced and the power stays at
// from.
struct ChangeCase {
    P from;
    P to;
    bool byPlayer;
    bool canUseEcho;
    bool canUseTimeShift;
    Lines expected;
};

// The numbers after "changed" and "event" are the enum's values: 0 none, 1 echo waves, 2 anomaly,
// 3 time window, 4 spheres. Switching off needs no permission: the spheres row goes to none with
// both flags false. Entering the window phase puts a window line between the off and the on
// signal.
TEST_F(PowerChanges, EveryChangeAnnouncesOffOnListenersSoundAndEventInOrder) {
    const ChangeCase cases[] = {
        {P::NoneActivated, P::EchoWaves, true, true, true,
         {"sys_nonePowerOff special=0 time=0", "sys_echoWavesOn special=1 time=0", "changed 1", "sound ui_echo_view_S",
          "event 1"}},
        {P::EchoWaves, P::NoneActivated, true, true, true,
         {"sys_echoWavesOff special=0 time=0", "sys_nonePowerOn special=0 time=0", "changed 0",
          "sound ui_echo_view_close_S", "event 0"}},
        {P::EchoWaves, P::TimeShiftAnomalyPhase, true, true, true,
         {"sys_echoWavesOff special=0 time=0", "sys_timeShiftAnomalyPhaseOn special=0 time=1", "changed 2",
          "sound ui_echo_view_S", "event 2"}},
        {P::TimeShiftTimeWindowPhase, P::EchoWaves, true, true, true,
         {"sys_timeShiftWindowPhaseOff special=0 time=0", "sys_echoWavesOn special=1 time=0", "changed 1",
          "sound ui_echo_view_S", "event 1"}},
        {P::TimeShiftAnomalyPhase, P::TimeShiftTimeWindowPhase, false, true, true,
         {"sys_timeShiftAnomalyPhaseOff special=0 time=0", "window 1 0.50 reads 0.50",
          "sys_timeShiftWindowPhaseOn special=0 time=1", "changed 3", "event 3"}},
        {P::TimeShiftSpheresPhase, P::NoneActivated, true, false, false,
         {"sys_timeShiftSpheresPhaseOff special=0 time=0", "sys_nonePowerOn special=0 time=0", "changed 0",
          "sound ui_echo_view_close_S", "event 0"}},
        // A graph's request ignores the can-use flags; the player's does not.
        {P::NoneActivated, P::TimeShiftAnomalyPhase, false, true, false,
         {"sys_nonePowerOff special=0 time=0", "sys_timeShiftAnomalyPhaseOn special=0 time=1", "changed 2",
          "sound ui_echo_view_S", "event 2"}},
        {P::NoneActivated, P::EchoWaves, true, false, true, {}},
        {P::EchoWaves, P::TimeShiftAnomalyPhase, true, true, false, {}},
        {P::TimeShiftAnomalyPhase, P::TimeShiftTimeWindowPhase, true, true, false, {}},
        {P::TimeShiftAnomalyPhase, P::TimeShiftAnomalyPhase, false, true, true, {}},
    };
    for (const ChangeCase& c : cases) {
        // The rows share one manager, so each begins by opening both flags and moving it to the
        // row's starting power. The row's own flags come after that, and Take() then drops the
        // lines of this preparation.
        powers->SetCanUseEchoWaves(true);
        powers->SetCanUseTimeShift(true);
        powers->SetCurrentMaxNumberOfWindows(2);
        powers->ChangePower(c.from, false);
        powers->SetCanUseEchoWaves(c.canUseEcho);
        powers->SetCanUseTimeShift(c.canUseTimeShift);
        Take();
        powers->ChangePower(c.to, c.byPlayer);
        const P expectedPower = c.expected.empty() ? c.from : c.to;
        EXPECT_EQ(Take(), c.expected) << int(c.from) << " to " << int(c.to);
        EXPECT_EQ(powers->CurrentPower(), expectedPower) << int(c.from) << " to " << int(c.to);
    }
}

// The off, on and event lines come through the stage's graph, so they are missing once the stage
// control is destroyed, while the listener and the sound remain. The camera is checked directly
// because its state is otherwise visible only in the signal lines.
TEST_F(PowerChanges, ChangeWithoutCurrentStageStillSwitchesCamerasListenersAndSound) {
    engine::DestroyImmediate(rigs[0]->control);
    powers->ChangePower(P::EchoWaves, true);
    EXPECT_EQ(Take(), (Lines{"changed 1", "sound ui_echo_view_S"}));
    EXPECT_TRUE(rig.camera->CameraForSpecialObjects()->CameraComponent()->enabled());
}

TEST_F(PowerChanges, ListenerThatChangesThePowerAgainRunsTheInnerChangeFirst) {
    // Like a time anomaly: entering the anomaly phase goes on to the spheres phase at once.
    changes.Reset();
    // This listener must subscribe before ListenToChanges(): it then starts the inner change
    // before the recording listener has heard of the outer one, which is why "changed 4" comes
    // ahead of "changed 2". The test on the anomaly phase ends the recursion, as the inner change
    // announces the spheres phase.
    engine::Subscription first = powers->PlayerPowerChanged.Subscribe([this](P p) {
        journal->push_back("first " + std::to_string(int(p)));
        if (p == P::TimeShiftAnomalyPhase) powers->ChangePower(P::TimeShiftSpheresPhase, false);
    });
    ListenToChanges();
    powers->ChangePower(P::TimeShiftAnomalyPhase, true);
    EXPECT_EQ(Take(), (Lines{"sys_nonePowerOff special=0 time=0", "sys_timeShiftAnomalyPhaseOn special=0 time=1",
                             "first 2", "sys_timeShiftAnomalyPhaseOff special=0 time=0",
                             "sys_timeShiftSpheresPhaseOn special=0 time=1",
                             // the manager's own symbol game listens first
                             "sound timeshift_activate_S", "first 4", "changed 4", "event 4",
                             // the outer change goes on with its own value, its event carries the inner one
                             "changed 2", "sound ui_echo_view_S", "event 4"}));
    // The inner change wins, although the last value the listeners were given is the outer one.
    EXPECT_EQ(powers->CurrentPower(), P::TimeShiftSpheresPhase);
}

TEST_F(PowerChanges, ListenersThatKeepSwitchingEachOtherStopAtALoggedLimit) {
    changes.Reset();
    // Each announcement asks for another power, so nothing here ends the nesting; only the
    // manager's own limit does. The requests are a graph's, so the can-use flags cannot stop them
    // either.
    engine::Subscription pingPong = powers->PlayerPowerChanged.Subscribe([this](P p) {
        powers->ChangePower(p == P::EchoWaves ? P::TimeShiftAnomalyPhase : P::EchoWaves, false);
    });
    testing_support::LogCapture log;
    powers->ChangePower(P::EchoWaves, false);
    EXPECT_TRUE(log.Contains("nested too deep"));
    // The manager ends in a power that the last event announced.
    const Lines lines = Take();
    ASSERT_FALSE(lines.empty());
    // Which of the two powers is left depends on the depth of the limit, so the test asks only
    // that the last event and the manager agree.
    EXPECT_EQ(lines.back(), "event " + std::to_string(int(powers->CurrentPower())));
}

TEST_F(PowerChanges, SpheresPhaseStartsOnlyFromTheAnomalyPhaseWithTheAnomalysWindows) {
    powers->StartEnterTimeShiftSpherePhase(3, 0.25f);
    EXPECT_EQ(powers->CurrentPower(), P::NoneActivated);
    powers->ChangePower(P::TimeShiftAnomalyPhase, false);
    // Both arguments lie outside their ranges: 0 windows becomes 1, and position 1.5 becomes 1.0.
    powers->StartEnterTimeShiftSpherePhase(0, 1.5f);
    EXPECT_EQ(powers->CurrentPower(), P::TimeShiftSpheresPhase);
    EXPECT_EQ(powers->CurrentMaxNumberOfWindows(), 1);
    EXPECT_EQ(powers->DefaultTimePosition(), 1.0f);
    // A player's request: refused while the time shift may not be used.
    powers->ChangePower(P::TimeShiftAnomalyPhase, false);
    powers->SetCanUseTimeShift(false);
    powers->StartEnterTimeShiftSpherePhase(2, 0.5f);
    EXPECT_EQ(powers->CurrentPower(), P::TimeShiftAnomalyPhase);
}

TEST_F(PowerChanges, TimeHandleWindowsAtTheirEdges) {
    struct Case {
        int windows;
        float handle;
        int window;
    };
    const Case cases[] = {
        {1, 0.0f, 0},  {1, 0.49f, 0}, {1, 0.5f, 1}, {1, 0.9f, 1},  {1, 1.0f, 1}, {2, 0.5f, 1},
        {2, 0.66f, 1}, {2, 0.67f, 2}, {2, 1.0f, 2}, {3, 0.25f, 1}, {2, -0.5f, 0}, {2, 7.0f, 2},
    };
    powers->ChangePower(P::TimeShiftTimeWindowPhase, false);
    for (const Case& c : cases) {
        powers->SetCurrentMaxNumberOfWindows(c.windows);
        // The value 0.123 occurs in no row, so setting the row's handle is a real change and
        // raises exactly one event. The row with 7.0 has to stay last, as the check after the loop
        // sets that value again.
        powers->SetCurrentTimeHandlePosition(0.123f);
        Take();
        powers->SetCurrentTimeHandlePosition(c.handle);
        EXPECT_EQ(powers->CurrentTimeWindow(), c.window) << c.windows << " windows, handle " << c.handle;
        EXPECT_EQ(Take().size(), 1u);
    }
    // The same value again raises nothing.
    powers->SetCurrentTimeHandlePosition(7.0f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PowerChanges, HandleSetOutsideTheWindowPhaseIsStoredSilentlyAndCountsOnEntering) {
    powers->SetCurrentTimeHandlePosition(0.9f);
    powers->ChangePower(P::TimeShiftAnomalyPhase, false);
    powers->SetCurrentTimeHandlePosition(0.1f);
    EXPECT_EQ(powers->CurrentTimeWindow(), 0);
    powers->SetCurrentTimeHandlePosition(0.9f);
    Take();
    powers->ChangePower(P::TimeShiftTimeWindowPhase, false);
    EXPECT_EQ(Take().at(1), "window 1 0.90 reads 0.90");
    EXPECT_EQ(powers->CurrentTimeWindow(), 1);
}

// The window count has a lower limit of 1, and the position and the speeds one of 0. The speed of
// 3.0 is kept, so speeds are not held to the 0 to 1 range of the position.
TEST_F(PowerChanges, SettersClampAndCanUseEventsCarryTheNewValueBeforeItIsStored) {
    powers->SetCurrentMaxNumberOfWindows(-3);
    powers->SetDefaultTimePosition(-1.0f);
    powers->SetEchoGlobalShowSpeed(-2.0f);
    powers->SetEchoGlobalHideSpeed(3.0f);
    EXPECT_EQ(powers->CurrentMaxNumberOfWindows(), 1);
    EXPECT_EQ(powers->DefaultTimePosition(), 0.0f);
    EXPECT_EQ(powers->EchoGlobalShowSpeed(), 0.0f);
    EXPECT_EQ(powers->EchoGlobalHideSpeed(), 3.0f);

    // During this event the getter still returns the old value, so a listener has to use the
    // argument it is given.
    engine::Subscription s = powers->timeShiftPowerChanged.Subscribe([this](bool enabled) {
        journal->push_back(std::string("time ") + (enabled ? "1" : "0") + " stored " +
                           (powers->CanUseTimeShift() ? "1" : "0"));
    });
    powers->SetCanUseTimeShift(false);
    EXPECT_EQ(Take(), (Lines{"time 0 stored 1"}));
    EXPECT_FALSE(powers->CanUseTimeShift());
}

}  // namespace
