// The boiler, played by finger: the pump's strokes fill the gas tubes, and the igniter levers pulled
// in the tubes' order light them; a tube lit out of turn cools every burning tube down.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/animation/animator_controller.h"
#include "engine/rendering/material.h"
#include "engine/time.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "objects/observers/base_observer.h"
#include "puzzles/ch6/ch6_boiler_mg_action_animator.h"
#include "support/log_capture.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH6_BoilerMGActionAnimator;
using logic_test::Lines;

// Builds a controller with a single layer, which is why IsIn looks at layer 0 only.
std::shared_ptr<engine::AnimatorController> States(std::initializer_list<const char*> names) {
    auto controller = engine::MakeAsset<engine::AnimatorController>("states");
    engine::AnimatorControllerLayer layer;
    for (const char* n : names) layer.states.push_back({n, 1.0f});
    controller->layers.push_back(layer);
    return controller;
}

engine::Animator* StateMachine(const std::string& name, std::initializer_list<const char*> states) {
    auto* animator = engine::GameObject::Create(name)->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(States(states));
    return animator;
}

bool IsIn(const engine::Animator* animator, const char* state) {
    return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// Four tubes in a row, numbered 2, 0, 3, 1 in list order (the fourth to light solves it), each with a
// lever that is pulled at its far end and springs back; a pump handle that springs back to 0.
class BoilerTest : public puzzles_test::TouchFixture {
protected:
    // The index is a tube's place in the list and the value its number in the lighting order. Tube
    // 0 therefore sits at index 1, and the levers have to be pulled at indices 1, 3, 0, 2.
    static constexpr int kOrder[] = {2, 0, 3, 1};

    BoilerTest() {
        {
            // The scope has a block of its own so that it closes, with every object wired up,
            // before the first frame runs and the minigame is entered.
            engine::BuildScope scope;
            ProbeSignals({"BoilerInit", "resetPipes", "tube0", "tube1", "tube2", "tube3", "boiler_solved"});
            RecordSounds();
            tuning = TurnTuning();
            pump = MakeTurnable("pump", {-3, -1.5f, 10}, 0.0f, 90.0f, tuning);
            pump.animator->SetSnaps({Range(0.0f, 1.0f, 0.0f)});
            needle = engine::GameObject::Create("needle")->transform();
            ring = StateMachine("gate ring", {"Turn"});
            glowMaterial = engine::MakeAsset<engine::Material>("pipe glow");
            std::vector<CH6_BoilerMGActionAnimator::GasTube> tubes;
            for (int i = 0; i < 4; ++i) {
                const std::string n = "tube" + std::to_string(i);
                // The levers stand one unit apart, at x -1.5, -0.5, 0.5 and 1.5, so a drag on one
                // does not start on its neighbour.
                levers.push_back(MakeTurnable(n + " lever", {-1.5f + static_cast<float>(i), 1.0f, 10}, 0.0f, 60.0f, tuning, 0.4f));
                levers[i].animator->SetImmediateTriggers({Range(1.0f, 0.0f, 0.1f)});
                levers[i].animator->SetSnaps({Range(0.0f, 1.0f, 0.0f)});
                levers[i].knob->RecieverAnimators().emplace_back(levers[i].animator);
                CH6_BoilerMGActionAnimator::GasTube t;
                t.GasTubeAnimator = StateMachine(n + " column", {"GasPumping", "GasFire", "Cooldown"});
                t.GasTubeAnimator->SetSpeed(0.0f);  // the column shows the time it was put at
                t.CorrectSequenceNumber = kOrder[i];
                t.IgniterActionObject = levers[i].knob;
                t.IgniterAnimator = levers[i].animator;
                // The signal is named after the sequence number, not the list position: the tube
                // at index 0, whose objects are named tube0, sends tube2.
                t.CustomSignalOnCorrectSequence = "tube" + std::to_string(kOrder[i]);
                t.PipeAnimator = StateMachine(n + " pipe", {"Flow"});
                t.PipeBlastA = StateMachine(n + " blast A", {"Def", "FireUp"});
                t.PipeBlastB = StateMachine(n + " blast B", {"Def", "FireUp"});
                auto* glow = engine::GameObject::Create(n + " pipe part")->AddComponent<engine::Renderer>();
                // All four pipes start on one shared material. The gate ring test relies on this
                // to show that warming one pipe colours neither the others nor the shared asset.
                glow->SetSharedMaterial(glowMaterial);
                t.pipeHotPartA = glow;
                t.ParticleMotor1 = engine::GameObject::Create(n + " motor")->AddComponent<engine::ParticleSystem>();
                t.IgniterSparks = engine::GameObject::Create(n + " sparks")->AddComponent<engine::ParticleSystem>();
                tubes.push_back(t);
            }
            boiler = ObjectWith<CH6_BoilerMGActionAnimator>("boiler");
            boiler->SetCompID(MakeID("boiler"));
            boiler->SetMgEndLogicHandlerID(handler->CompID());
            boiler->SetLogicHandlerIDForCustomSignals(handler->CompID());
            boiler->SetMgEndSignalValue("boiler_solved");
            boiler->SetPumpActionObject(pump.knob);
            boiler->SetPumpAnimator(pump.animator);
            observer = ObjectWith<game::BaseObserver>("pump observer");
            boiler->SetPumpObserver(observer);
            boiler->SetGasTubes(tubes);
            // Numbers start at 0, so with four tubes the last one to light is number 3.
            boiler->FinishedSequenceNumber = 3;
            // The clip's length of 1 second is the delay the tests count on, both before a lit
            // tube's blasts go up and before a cool-down shows.
            boiler->GasFireAnimClip = engine::MakeAsset<engine::AnimationClip>("GasFire", "GasFire", 1.0f);
            boiler->PressureNeedleObject = needle;
            boiler->PressureNeedleHigest = {0, 0, -90};
            boiler->GateRing = ring;
            for (const char* s : {"spark A", "spark B"})
                boiler->FrictionParticles.emplace_back(engine::GameObject::Create(s)->AddComponent<engine::ParticleSystem>());
            pump.knob->RecieverAnimators().emplace_back(pump.animator);
            // The knob drives two receivers: the animator that turns the handle and the boiler
            // itself.
            pump.knob->RecieverAnimators().emplace_back(boiler);
        }
        Frames(1);
        boiler->MinigameEnter();
    }

    // Looks a tube up by its number in the order, not by its place in the list. The number must be
    // 0 to 3, because the search result is dereferenced without a check.
    CH6_BoilerMGActionAnimator::GasTube& Tube(int seq) {
        auto& tubes = boiler->GasTubes();
        return *std::find_if(tubes.begin(), tubes.end(), [seq](const auto& t) { return t.CorrectSequenceNumber == seq; });
    }
    // The inverse of kOrder: number 0 gives index 1, number 2 gives index 0. It serves the levers,
    // which are kept in list order.
    int IndexOf(int seq) const { return static_cast<int>(std::find(std::begin(kOrder), std::end(kOrder), seq) - std::begin(kOrder)); }
    // The lever pulled to its far end; the pull ends the drag. `settle` frames pass after it.
    void Pull(int seq, int settle = 40) { Turn(levers[IndexOf(seq)], 60.0f, 0, settle); }
    void Stroke() { Turn(pump, 90.0f); }
    // One 90 degree stroke brings two tubes' worth of gas, 0.5 for each of four empty tubes, so
    // two strokes fill them all to 1. The pump has to be made operational first, or the strokes
    // deliver nothing.
    void Fill() {
        boiler->REFLNODE_InitPumpOperational(true);
        Stroke();
        Stroke();
    }
    std::vector<float> Fills() {
        std::vector<float> f;
        for (const auto& t : boiler->GasTubes()) f.push_back(t.CurrentState);
        return f;
    }
    int Played(const std::string& sound) const {
        return static_cast<int>(std::count(audio->played.begin(), audio->played.end(), sound));
    }
    // Writes the levels directly, past the pump. Values are in list order, as in Fills, so the
    // fourth one belongs to tube number 1.
    void SetFills(std::vector<float> fills) {
        for (std::size_t i = 0; i < fills.size(); ++i) boiler->GasTubes()[i].CurrentState = fills[i];
    }
    static Lines Got(const char* signal) { return {std::string("start ") + signal, std::string("finish ") + signal}; }

    std::shared_ptr<game::AnimatorMovableAngularData> tuning;
    Turnable pump;
    std::vector<Turnable> levers;
    engine::Transform* needle = nullptr;
    engine::Animator* ring = nullptr;
    std::shared_ptr<engine::Material> glowMaterial;
    game::BaseObserver* observer = nullptr;
    CH6_BoilerMGActionAnimator* boiler = nullptr;
};

TEST_F(BoilerTest, TubesLitInTheirOrderSolveTheBoiler) {
    // Setting up and entering the minigame has already sent this signal, so tests that compare the
    // whole journal clear it first or expect this pair.
    EXPECT_EQ(Journal(), Got("BoilerInit"));
    EXPECT_TRUE(observer->ObserverActive());
    ClearJournal();
    Fill();
    for (float f : Fills()) EXPECT_FLOAT_EQ(f, 1.0f);
    Lines expected;
    for (int seq = 0; seq < 4; ++seq) {
        Pull(seq);
        EXPECT_TRUE(Tube(seq).GasBurning) << seq;
        EXPECT_TRUE(IsIn(Tube(seq).GasTubeAnimator.get(), "GasFire"));
        EXPECT_TRUE(Tube(seq).ParticleMotor1->IsPlaying());
        EXPECT_TRUE(Tube(seq).IgniterSparks->IsPlaying());
        EXPECT_FALSE(levers[IndexOf(seq)].animator->InInputManagerInfluence()) << "the pull ends the drag";
        const std::string signal = "tube" + std::to_string(seq);
        expected.push_back("start " + signal);
        expected.push_back("finish " + signal);
        EXPECT_EQ(boiler->CurrentSequence(), seq + 1);
    }
    // The solving signal comes after the fourth tube's own signal, so the journal ends up with ten
    // lines: four pairs for the tubes and one for the boiler.
    expected.insert(expected.end(), {"start boiler_solved", "finish boiler_solved"});
    EXPECT_EQ(Journal(), expected);
    EXPECT_EQ(Played("boiler_tube_ignite_S"), 4);
    // Only a lower bound, unlike the ignition count above it: a lever may spark more than once,
    // but a tube ignites once.
    EXPECT_GE(Played("boiler_spark_S"), 4);
    // The blasts of each lit tube go up one clip length after it was lit.
    for (int seq = 0; seq < 4; ++seq) {
        EXPECT_TRUE(Tube(seq).PipeBlastA->gameObject()->activeSelf());
        EXPECT_TRUE(IsIn(Tube(seq).PipeBlastB.get(), "FireUp"));
    }
}

TEST_F(BoilerTest, ATubeLitOutOfTurnCoolsEveryBurningTubeDown) {
    Fill();
    Pull(0);
    ClearJournal();
    // Lighting tube 3 when tube 1 is due starts the cool-down. With no settling frames the checks
    // below see its beginning: the count is already 0 while the tubes still burn.
    Pull(3, 0);  // the count stands at 1
    EXPECT_EQ(Journal(), Got("resetPipes"));
    EXPECT_EQ(boiler->CurrentSequence(), 0);
    EXPECT_TRUE(boiler->InTubesCoolDown());
    EXPECT_TRUE(Tube(3).GasBurning);
    EXPECT_FALSE(levers[0].knob->ActionObjectCollider()->enabled()) << "no lever while the tubes cool";
    Frames(30);  // past the clip length and half a second
    for (int seq : {0, 3}) {
        EXPECT_FALSE(Tube(seq).GasBurning);
        // A cooled tube loses all its gas, from 1 to 0, so it has to be pumped full again before
        // it can be lit.
        EXPECT_FLOAT_EQ(Tube(seq).CurrentState, 0.0f);
        EXPECT_FALSE(Tube(seq).ParticleMotor1->IsPlaying());
        EXPECT_FALSE(Tube(seq).PipeBlastA->gameObject()->activeSelf());
    }
    EXPECT_FLOAT_EQ(Tube(1).CurrentState, 1.0f) << "a tube in the zone but not lit keeps its gas";
    EXPECT_FALSE(boiler->InTubesCoolDown());
    EXPECT_TRUE(levers[0].knob->ActionObjectCollider()->enabled());
    EXPECT_EQ(Journal(), Got("resetPipes"));
}

TEST_F(BoilerTest, TheCoolDownRunsBeforeTheTubesGoOut) {
    auto reset = AddVerifier<game::CustomSignalEventVerifier>();
    reset->SetCustomSignal("resetPipes");
    auto at = Probe("reset at");
    // The value -1 means the signal has not come yet; the assertion after the pull keeps the later
    // differences from being taken against it.
    int resetFrame = -1;
    at->onStart = [&resetFrame](logic_test::ProbeLogicNode&, game::LogicHandler*) { resetFrame = engine::Time::frameCount(); };
    Connect(reset, at);
    Fill();
    Pull(1, 0);  // out of turn at once
    ASSERT_GE(resetFrame, 0);
    EXPECT_TRUE(IsIn(Tube(1).GasTubeAnimator.get(), "GasFire"));
    int cooling = -1, out = -1;
    // The limit of 60 frames is twice the 30 expected, so a cool-down that never ends fails the
    // test instead of hanging it.
    for (int i = 0; i < 60 && out < 0; ++i) {
        Frames(1);
        // Records only the first frame in the Cooldown state. By then the blasts are back in Def,
        // but the tube still counts as burning until the cooling is over.
        if (cooling < 0 && IsIn(Tube(1).GasTubeAnimator.get(), "Cooldown")) {
            cooling = engine::Time::frameCount();
            EXPECT_TRUE(Tube(1).GasBurning);
            EXPECT_TRUE(IsIn(Tube(1).PipeBlastA.get(), "Def"));
        }
        if (!Tube(1).GasBurning) out = engine::Time::frameCount();
    }
    // The clip's length (1 s), then half a second of cooling, at 20 frames a second.
    EXPECT_NEAR(cooling - resetFrame, 20, 1);
    EXPECT_NEAR(out - cooling, 10, 1);
}

TEST_F(BoilerTest, ACoolDownAskedForByTheResetSignalOnlyRestartsTheOrder) {
    auto again = AddVerifier<game::CustomSignalEventVerifier>();
    again->SetCustomSignal("resetPipes");
    auto ask = Probe("ask again");
    // The probe asks for a cool-down from within the signal that a cool-down has just sent. If
    // that request sent the signal again, the two would call each other without end.
    ask->onStart = [this](logic_test::ProbeLogicNode&, game::LogicHandler*) { boiler->REFLNODE_ForceCoolDownBurningTubes(); };
    Connect(again, ask);
    Fill();
    ClearJournal();
    Pull(2);
    EXPECT_EQ(Journal(), (Lines{"start resetPipes", "finish resetPipes", "start ask again", "finish ask again"}));
    Frames(30);
    EXPECT_FALSE(Tube(2).GasBurning);
    // Four lines are the one resetPipes pair and the one pair of the asking probe; a second
    // cool-down would have added more.
    EXPECT_EQ(Journal().size(), 4u) << "one cool-down only";
}

TEST_F(BoilerTest, ALeverOnATubeBelowTheZoneOrABrokenIgniterOnlySparks) {
    Pull(0);  // empty tubes
    EXPECT_FALSE(Tube(0).GasBurning);
    EXPECT_GT(Played("boiler_spark_S"), 0);
    EXPECT_TRUE(Tube(0).IgniterSparks->IsPlaying());
    EXPECT_EQ(Played("boiler_tube_ignite_S"), 0);

    Fill();
    ClearJournal();
    CallByName(*boiler, "REFLNODE_SetIgniterBroken", {"seqNumber", "broken"}, 0, true);
    CallByName(*boiler, "REFLNODE_SetIgniterBroken", {"seqNumber", "broken"}, 2, true);
    // The order of the two pulls matters little to the count, which stays at 0, but each shows a
    // different case: a broken tube out of turn does not even trigger resetPipes, while one in
    // turn still sends its signal.
    Pull(2);  // out of turn and broken: nothing
    Pull(0);  // in turn and broken: its signal, but no light and no count
    EXPECT_EQ(Journal(), Got("tube0"));
    EXPECT_FALSE(Tube(0).GasBurning);
    EXPECT_FALSE(Tube(2).GasBurning);
    EXPECT_EQ(boiler->CurrentSequence(), 0);
    EXPECT_EQ(Played("boiler_tube_ignite_S"), 0);
}

TEST_F(BoilerTest, ThePumpFillsOnlyForwardAndOnlyOnceOperational) {
    Stroke();
    EXPECT_EQ(Fills(), (std::vector<float>{0, 0, 0, 0})) << "not operational yet";
    CallByName(*boiler, "REFLNODE_InitPumpOperational", {"value"}, true);
    Stroke();  // 90 degrees: two tubes' worth over four tubes
    for (float f : Fills()) EXPECT_NEAR(f, 0.5f, 0.01f);
    const std::vector<float> before = Fills();
    // Without its snap the handle stays at 90 degrees, so the next turn of -90 is a real backward
    // movement made by the player and not the spring's.
    pump.animator->SetSnaps({});
    pump.animator->SetCurrentAngle(90.0f);
    Turn(pump, -90.0f);
    EXPECT_EQ(Fills(), before) << "pumping backwards delivers nothing";
}

TEST_F(BoilerTest, GasSpreadsEvenlyOverTheTubesThatAreNotFull) {
    struct Case {
        const char* what;
        std::vector<float> fills;
        float degrees;
        std::vector<float> after;
    } cases[] = {
        {"full tubes pass their share on", {0.9f, 1, 1, 0.2f}, 9.0f, {1, 1, 1, 0.3f}},
        {"more than the free room fills every tube", {0.5f, 0.5f, 0.9f, 0.9f}, 60.0f, {1, 1, 1, 1}},
        {"an overflowing tube passes its excess on", {0.95f, 0, 0, 0}, 9.0f, {1, 0.05f, 0.05f, 0.05f}},
        {"backwards delivers nothing", {0.1f, 0.1f, 0.1f, 0.1f}, -9.0f, {0.1f, 0.1f, 0.1f, 0.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFills(c.fills);
        // Called directly, without making the pump operational: that condition applies to the
        // player's strokes and not to this method.
        boiler->DeltaFukSimple(c.degrees);
        for (std::size_t i = 0; i < c.after.size(); ++i) EXPECT_NEAR(Fills()[i], c.after[i], 1e-5f) << i;
    }
}

TEST_F(BoilerTest, AStrokeAngleOfZeroDeliversNothingAndIsReportedOnce) {
    testing_support::LogCapture log;
    // The angle is what degrees are measured against to get an amount of gas, so zero has no
    // usable result. Both calls must leave the tubes empty, and the message must not repeat with
    // every movement.
    boiler->CelyJedenFukVAngle = 0.0f;
    boiler->DeltaFukSimple(10.0f);
    boiler->DeltaFukSimple(10.0f);
    EXPECT_EQ(Fills(), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(std::count_if(log.messages.begin(), log.messages.end(),
                            [](const auto& m) { return m.text.find("stroke angle is 0") != std::string::npos; }),
              1);
}

TEST_F(BoilerTest, TheVirtualPumpMakesOneFullStrokeWithoutThePlayer) {
    CallByName(*boiler, "REFLNODE_VirtualPump", {});
    Frames(50);
    const std::vector<float> f = Fills();
    // The virtual stroke brings one tube's worth in total, 0.25 for each of four tubes, half of
    // what a 90 degree pull by the player brings. It also works although the pump was not made
    // operational.
    EXPECT_NEAR(std::accumulate(f.begin(), f.end(), 0.0f), 1.0f, 1e-4f);
    for (float v : f) EXPECT_NEAR(v, 0.25f, 1e-5f);
}

TEST_F(BoilerTest, TheGateRingAndThePipesFollowTheBurningTubes) {
    Fill();
    Pull(0, 0);
    Pull(1, 0);
    const float rampStart = boiler->CurrentGateRingSpeed();
    EXPECT_GT(rampStart, 0.0f);
    Frames(20);  // one second more
    // The ring speeds up by 0.5 for each second, so 20 frames add 0.5. Reaching 2.5 from rest
    // takes 5 seconds, which the 120 frames after this, 6 seconds, cover.
    EXPECT_NEAR(boiler->CurrentGateRingSpeed() - rampStart, 0.5f, 1e-4f);
    Frames(120);
    EXPECT_FLOAT_EQ(boiler->CurrentGateRingSpeed(), 2.5f) << "2 of 4 tubes burn";
    EXPECT_FLOAT_EQ(ring->speed(), 2.5f);
    EXPECT_FLOAT_EQ(Tube(0).PipeAnimator->speed(), 2.0f);
    EXPECT_FLOAT_EQ(Tube(2).PipeAnimator->speed(), 1.0f) << "the curve at the burning share, times the top speed";
    // The burning tubes' pipes warm at 0.1 a second, on their own material copies.
    const float hot = Tube(0).PipeHotness;
    // The 140 frames since the pulls are 7 seconds, or about 0.7 of warmth, which leaves the value
    // short of its full 1.
    EXPECT_GT(hot, 0.6f);
    EXPECT_LT(hot, 1.0f);
    const engine::Color glow = Tube(0).pipeHotPartA->material()->GetColor("_EmissCol");
    // Green falls as the pipe warms, 1 minus the hotness. One frame adds 0.005, so the tolerance
    // allows for a colour about two frames behind.
    EXPECT_NEAR(glow.g, 1.0f - hot, 0.011f);
    EXPECT_FLOAT_EQ(Tube(2).PipeHotness, 0.0f);
    EXPECT_FALSE(glowMaterial->HasProperty("_EmissCol"));
}

TEST_F(BoilerTest, ThePressureNeedleAndTheColumnsShowTheFill) {
    SetFills({1, 1, 1, 0.5f});
    boiler->REFLNODE_InitPumpOperational(true);
    CallByName(*boiler, "REFLNODE_SetIgniterBroken", {"seqNumber", "broken"}, 0, true);
    Frames(60);
    // The phase is the mean fill, (1 + 1 + 1 + 0.5) / 4 = 0.875. The needle goes that share of the
    // way to -90 degrees, to -78.75, which reads as 281.25 because the angles are reported from 0
    // to 360.
    EXPECT_NEAR(boiler->CurrentPressurePhase(), 0.875f, 1e-4f);
    EXPECT_NEAR(needle->localEulerAngles().z, 360.0f - 0.875f * 90.0f, 0.01f);
    EXPECT_NEAR(Tube(2).GasTubeAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-4f);
    EXPECT_NEAR(Tube(0).GasTubeAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, boiler->IgniterZoneMin, 1e-4f)
        << "a broken tube never looks fuller than the zone";
    EXPECT_NEAR(Tube(1).CurrentState, 0.5f, 1e-6f) << "below the zone: no filling by itself";

    // Leaving locks the pump and the levers at once; the tubes go on filling for two seconds.
    SetFills({0.85f, 0.85f, 0.85f, 0.85f});
    boiler->MinigameExit();
    EXPECT_FALSE(pump.knob->ActionObjectCollider()->enabled());
    EXPECT_FALSE(levers[0].knob->ActionObjectCollider()->enabled());
    Frames(20);
    // Tubes in the zone fill by themselves at 0.05 a second, so one second takes 0.85 to 0.9.
    // After two seconds it stops at 0.95, although 60 frames have run; a third second would have
    // reached 1.
    EXPECT_NEAR(Tube(0).CurrentState, 0.9f, 1e-4f);
    Frames(40);
    EXPECT_FALSE(boiler->ObservePressure());
    EXPECT_NEAR(Tube(0).CurrentState, 0.95f, 2e-3f);
}

TEST_F(BoilerTest, ASolvedBoilerIsShownAtOnceAndThrowsSparks) {
    // 220 frames are 11 seconds, longer than the ten seconds that can pass between two sparks, so
    // the silence is due to the ring standing still and not to a short wait.
    Frames(220);
    // Searching from position 0 makes this a prefix test, needed because a recorded sound also
    // names the object it played at.
    EXPECT_EQ(std::count_if(audio->played.begin(), audio->played.end(),
                            [](const std::string& s) { return s.rfind("random_spark_S", 0) == 0; }),
              0) << "the gate ring stands";
    CallByName(*boiler, "REFLNODE_ShowVisualyEndMinigame", {});
    for (const auto& t : boiler->GasTubes()) {
        EXPECT_FLOAT_EQ(t.CurrentState, 1.0f);
        EXPECT_TRUE(t.GasBurning);
        EXPECT_TRUE(t.PipeBlastA->gameObject()->activeSelf());
        EXPECT_TRUE(IsIn(t.PipeBlastA.get(), "FireUp"));
        EXPECT_TRUE(t.ParticleMotor1->IsPlaying());
    }
    // The full speed is there at once, without the ramp of 0.5 a second seen when tubes are lit
    // one by one.
    EXPECT_FLOAT_EQ(ring->speed(), 5.0f);
    EXPECT_NEAR(needle->localEulerAngles().z, 270.0f, 0.01f);
    // The solved look is only shown, not played through: the tubes burn but the count of lit ones
    // does not move.
    EXPECT_EQ(boiler->CurrentSequence(), 0);
    Frames(220);  // up to ten seconds between sparks
    const auto spark = std::find_if(audio->played.begin(), audio->played.end(),
                                    [](const std::string& s) { return s.rfind("random_spark_S", 0) == 0; });
    ASSERT_NE(spark, audio->played.end());
    EXPECT_TRUE(*spark == "random_spark_S at spark A" || *spark == "random_spark_S at spark B") << *spark;
    EXPECT_TRUE(boiler->FrictionParticles[0]->IsPlaying() || boiler->FrictionParticles[1]->IsPlaying());
}

TEST_F(BoilerTest, ItStopsListeningWhenDestroyed) {
    // The counts are taken while the boiler still listens and compared after a frame has passed
    // since its destruction, so exactly its own listener must be gone from each event.
    const std::size_t pumpListeners = pump.animator->AnimatorMovementDelta.subscriberCount();
    const std::size_t leverListeners = levers[0].animator->ImmediateTriggerEvent.subscriberCount();
    engine::Destroy(boiler->gameObject());
    Frames(1);
    EXPECT_EQ(pump.animator->AnimatorMovementDelta.subscriberCount(), pumpListeners - 1);
    EXPECT_EQ(levers[0].animator->ImmediateTriggerEvent.subscriberCount(), leverListeners - 1);
    Pull(0);  // the lever's trigger reaches nothing
    EXPECT_EQ(Journal(), Got("BoilerInit"));
}

}  // namespace
