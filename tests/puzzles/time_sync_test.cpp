// The time sync: the player's pointer shifts the player's ring of tiles; kept close to the computer's
// shift long enough, it solves the puzzle. Patterns, texture, relief and window look are read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "puzzles/ch5/ch5_time_sync_minigame.h"
#include "support/log_capture.h"
#include "tests/puzzles/touch_fixture.h"

namespace {

using game::CH5_TimeSyncMinigame;
using logic_test::Lines;

// The pointer turns from 0 to 100 degrees, so its phase is the angle in hundredths: the player's
// control is 1 - angle / 100. With the pointer at 0 on entry the computer's control starts at 0.5.
class TimeSyncTest : public puzzles_test::TouchFixture {
protected:
    // The outer build scope is still open when MakeTurnable closes its own, so the pointer and the
    // minigame can be given all their references and curves before they wake. The scope has to end
    // before the first frame runs, hence the inner braces.
    TimeSyncTest() {
        {
            engine::BuildScope scope;
            ProbeSignals({"sync_done"});
            pointer = MakeTurnable("pointer", {0, -1, 10}, 0.0f, 100.0f, TurnTuning());
            pointer.knob->RecieverAnimators().emplace_back(pointer.animator);
            device = engine::MakeAsset<engine::Material>("device");
            window = engine::MakeAsset<engine::Material>("window");
            mg = ObjectWith<CH5_TimeSyncMinigame>("time sync");
            mg->SetMgEndLogicHandlerID(handler->CompID());
            mg->SetMgEndSignalValue("sync_done");
            mg->PointerAngularAnimator = pointer.animator;
            mg->TimeSyncDeviceMaterial = device;
            mg->TimeSyncWindowMaterial = window;
            // These three ramps are chosen so that the window's values can be worked out by hand.
            // For a solved share s the red channel is s, the exponent is 1 + 4s and the opacity
            // runs from 0.2 to 1. At s = 2/3 the exponent is about 3.67.
            mg->Anim_MG_WindowColorGradient.SetKeys({{engine::Color(0, 0, 0, 1), 0.0f}, {engine::Color(1, 1, 1, 1), 1.0f}}, {});
            mg->Anim_MG_ExpCurve = engine::AnimationCurve::Linear(0, 1, 1, 5);
            mg->Anim_MG_OpacityCurve = engine::AnimationCurve::Linear(0, 0.2f, 1, 1);
            // Each tile starts exactly on its marker, so Offset() reads zero until the minigame
            // moves the tile. The computer's ring lies at y = 2 and the player's at y = 3.
            for (int i = 0; i < 48; ++i) {
                for (auto* ring : {&mg->DeviceTilesPC, &mg->DeviceTilesUser}) {
                    const float y = ring == &mg->DeviceTilesPC ? 2.0f : 3.0f;
                    auto* marker = engine::GameObject::Create("marker")->transform();
                    marker->SetPosition({static_cast<float>(i) * 0.1f, y, 10});
                    auto* tile = engine::GameObject::Create("tile")->transform();
                    tile->SetPosition(marker->position());
                    ring->emplace_back(tile);
                    (ring == &mg->DeviceTilesPC ? mg->DeviceTilesStartingPositionPC : mg->DeviceTilesStartingPositionUser).emplace_back(marker);
                }
            }
        }
        Frames(1);
    }

    // The player's control as the pointer makes it.
    void SetUser(float control) { pointer.animator->SetCurrentAngle((1.0f - control) * 100.0f); }
    // Counts only the "start" lines, because the probe also journals a "finish" line for the same
    // signal.
    int EndSignals() const {
        const Lines j = Journal();
        return static_cast<int>(std::count(j.begin(), j.end(), "start sync_done"));
    }
    // Frames until the first end signal, at most `limit`.
    int FramesToSolve(int limit) {
        // The journal is read after each single frame, so the result is the exact frame of the
        // first signal, which lets callers compare it with a time: 40 frames are two seconds. A
        // signal sent before the call makes it return 1.
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (EndSignals() > 0) return i;
        }
        return -1;
    }
    engine::Vector3 Offset(int tile) const {
        return mg->DeviceTilesPC[tile]->position() - mg->DeviceTilesStartingPositionPC[tile]->position();
    }

    // Hides the base fixture's member of the same name, the scripted input source. In these tests
    // "pointer" is the turning disc, while Turn() and the other inherited helpers still drive the
    // finger through the base member.
    Turnable pointer;
    std::shared_ptr<engine::Material> device, window;
    CH5_TimeSyncMinigame* mg = nullptr;
};

// The generator is called directly, without entering, to draw many patterns quickly; the second
// half then goes through two real entries.
TEST_F(TimeSyncTest, APatternHasThreeToSixBumpsOfTheirWidthsAndANewOneAtEachEntry) {
    std::set<std::size_t> counts;
    for (int i = 0; i < 300; ++i) {
        mg->GenerateNewSolutionDefinition();
        counts.insert(mg->Bumps.size());
        // The sum of the ends minus the sum of the starts is the total width, however the bumps
        // overlap. Only this total is checked: four bumps must add up to between 0.4 and 1.0.
        const float width = std::accumulate(mg->BumpEnd.begin(), mg->BumpEnd.end(), 0.0f) -
                            std::accumulate(mg->BumpStart.begin(), mg->BumpStart.end(), 0.0f);
        const float n = static_cast<float>(mg->Bumps.size());
        EXPECT_GE(width, 0.1f * n - 1e-4f);
        EXPECT_LE(width, 0.25f * n + 1e-4f);
    }
    // Equality of the sets asks for two things: no count outside 3 to 6 ever came up, and each of
    // the four did. The second relies on the 300 draws being plenty.
    EXPECT_EQ(counts, (std::set<std::size_t>{3, 4, 5, 6})) << "the upper bound 7 is excluded";

    mg->MinigameEnter();
    const std::vector<float> first = mg->Bumps;
    // Plain auto copies the shared pointer. The old texture therefore stays alive and the later
    // comparison can't be fooled by a new texture at the same address.
    const auto firstTexture = mg->SolutionTexture();
    Frames(30);
    mg->MinigameExit();
    Frames(20);
    mg->MinigameEnter();
    EXPECT_NE(mg->Bumps, first);
    EXPECT_NE(mg->SolutionTexture(), firstTexture);
    EXPECT_FLOAT_EQ(mg->SynchronisationSolutionTime(), 0.0f);
}

TEST_F(TimeSyncTest, MergedStretchesBecomeACurveCutAtBothEnds) {
    using Keys = std::vector<std::pair<float, float>>;
    // The keys are the expected curve as time and value pairs. A stretch rises and falls over 0.01
    // inside its own borders, so 0.2 to 0.5 is at full height from 0.21 to 0.49.
    struct Case {
        const char* what;
        std::vector<float> starts, ends;
        std::vector<float> mergedStarts, mergedEnds;
        Keys keys;
    } cases[] = {
        {"two overlapping bumps make one stretch", {0.2f, 0.3f}, {0.35f, 0.5f}, {0.2f}, {0.5f},
         {{0, 0}, {0.2f, 0}, {0.21f, 1}, {0.49f, 1}, {0.5f, 0}, {1, 0}}},
        {"a bump reaching below 0 is cut, not wrapped", {-0.04f}, {0.08f}, {-0.04f}, {0.08f},
         {{0, 0}, {0.01f, 1}, {0.07f, 1}, {0.08f, 0}, {1, 0}}},
        {"a bump reaching past 1 is cut", {0.6f, 0.9f}, {0.7f, 1.05f}, {0.6f, 0.9f}, {0.7f, 1.05f},
         {{0, 0}, {0.6f, 0}, {0.61f, 1}, {0.69f, 1}, {0.7f, 0}, {0.9f, 0}, {0.91f, 1}, {0.99f, 1}, {1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Writing the bumps by hand replaces the random generator. The order matters: MergeBumps
        // fills the clear lists from them, and the curve is built after that. The merged lists
        // still hold -0.04 and 1.05; the cut to the range 0 to 1 shows up only in the curve's
        // keys.
        mg->BumpStart = c.starts;
        mg->BumpEnd = c.ends;
        mg->MergeBumps();
        EXPECT_EQ(mg->BumpClearStart, c.mergedStarts);
        EXPECT_EQ(mg->BumpClearEnd, c.mergedEnds);
        mg->BuildSolutionDefinition();
        // Has to be fatal, since the loop below indexes both lists by the expected size.
        ASSERT_EQ(mg->CurveKeyFrames.size(), c.keys.size());
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            EXPECT_NEAR(mg->CurveKeyFrames[i].time, c.keys[i].first, 1e-6f) << i;
            EXPECT_FLOAT_EQ(mg->CurveKeyFrames[i].value, c.keys[i].second) << i;
        }
    }
    // Reads the curve left by the last case, so that case must stay last: 0.95 lies on its second
    // stretch and 0.8 in the gap between 0.7 and 0.9.
    EXPECT_FLOAT_EQ(mg->SolutionDefinition().Evaluate(0.95f), 1.0f);
    EXPECT_FLOAT_EQ(mg->SolutionDefinition().Evaluate(0.8f), 0.0f);
}

TEST_F(TimeSyncTest, TheEntryTextureHoldsThePatternShiftedByHalfATile) {
    mg->MinigameEnter();
    const std::shared_ptr<engine::Texture2D>& texture = mg->SolutionTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 1);
    EXPECT_EQ(texture->format(), engine::TextureFormat::Alpha8);
    EXPECT_FALSE(texture->mipChain());
    EXPECT_EQ(texture->wrapMode(), engine::TextureWrapMode::Repeat);
    EXPECT_EQ(texture->filterMode(), engine::FilterMode::Point);
    EXPECT_EQ(texture->uploadCount(), 1);
    EXPECT_EQ(device->GetTexture("_SolutionTex"), texture);
    const engine::AnimationCurve& pattern = mg->SolutionDefinition();
    int raised = 0;
    for (int i = 0; i < 512; ++i) {
        // Half of one of 48 tiles is about 0.0104 of the ring, a little over five pixels. Pixel
        // 256 therefore shows the pattern at about 0.4896. Pixel 0 is a case of its own and takes
        // the value at the curve's end.
        const float at = i == 0 ? 1.0f : static_cast<float>(i) / 512.0f - 0.5f / 48.0f;
        // The expected alpha goes through the engine's own conversion to bytes, so both sides
        // round alike and can be compared exactly.
        const engine::Color32 expected(engine::Color(0, 0, 0, pattern.Evaluate(at)));
        EXPECT_EQ(texture->GetPixel32(i, 0), expected) << i;
        raised += expected.a == 255 ? 1 : 0;
    }
    // Without a raised pixel the comparisons above would also hold for a flat, empty pattern.
    EXPECT_GT(raised, 0);
}

TEST_F(TimeSyncTest, HoldingThePointerNearTheComputersShiftSolvesIt) {
    // Speed 0 keeps the computer's control where the entry put it, so the distance depends on the
    // pointer alone.
    mg->PC_ControlSpeed = 0.0f;
    mg->MinigameEnter();
    EXPECT_FLOAT_EQ(mg->PC_Control(), 0.5f) << "half a turn from the player's";
    // The distance of 0.04 is inside the reach of 0.05. The hold and the ten frames after the
    // release give roughly one and a half of the three seconds needed, so time has built up but no
    // signal is due yet.
    Turn(pointer, 46.0f, 20, 0);  // the player's control to 0.54, held a second
    EXPECT_NEAR(mg->User_Control(), 0.54f, 0.01f);
    EXPECT_GT(mg->SynchronisationSolutionTime(), 0.0f);
    EXPECT_EQ(EndSignals(), 0);
    // Returns on the very frame of the first signal, which is what makes the counts of 1 and then
    // 4 below exact.
    const int frames = FramesToSolve(80);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(EndSignals(), 1);
    Frames(3);
    EXPECT_EQ(EndSignals(), 4) << "sent on every frame it still holds";
    mg->MinigameExit();
    Frames(3);
    EXPECT_EQ(EndSignals(), 4);
}

// Accuracy is 1 - distance / reach, here 1 - 0.04 / 0.05 = 0.2, and the solved share is time /
// required time, here 2 / 3. The accuracy does not change how fast the time fills: it grows by one
// second a second anywhere within reach.
TEST_F(TimeSyncTest, SynchronisationTimeFillsWithinReachAndDrainsOutsideIt) {
    mg->PC_ControlSpeed = 0.0f;
    mg->MinigameEnter();
    SetUser(0.54f);
    Frames(40);  // two seconds at 0.04
    EXPECT_NEAR(mg->SynchronisationSolutionTime(), 2.0f, 1e-4f);
    EXPECT_NEAR(device->GetFloat("_SolutionAccuracy"), 0.2f, 1e-4f);
    EXPECT_NEAR(device->GetFloat("_SolutionDone"), 2.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(window->GetFloat("_Exp"), 1.0f + 4.0f * 2.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(window->GetColor("_Color").r, 2.0f / 3.0f, 1e-4f);
    // A distance of 0.1 is twice the reach. The accuracy stops at 0 instead of going to -1.
    SetUser(0.4f);
    Frames(20);  // one second out costs one second
    EXPECT_NEAR(mg->SynchronisationSolutionTime(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(device->GetFloat("_SolutionAccuracy"), 0.0f);
    // The same 0.04 on the other side of the computer's control, so the sign of the difference
    // must not matter. One second is left from before, and the missing two take 40 frames.
    SetUser(0.46f);
    EXPECT_NEAR(FramesToSolve(60), 40, 1);
    EXPECT_EQ(device->GetTexture("_SolutionTex"), nullptr) << "the end signal clears the device";
}

TEST_F(TimeSyncTest, ControlsAtBothEndsOfTheRingAreFarApart) {
    mg->PC_ControlSpeed = 0.0f;
    // Must come before the entry, which takes the computer's control from the player's: 0.51 less
    // half a turn is 0.01.
    pointer.animator->SetCurrentAngle(49.0f);
    mg->MinigameEnter();
    EXPECT_NEAR(mg->PC_Control(), 0.01f, 1e-5f);
    // Measured round the ring the controls would be only 0.03 apart and the time would fill. The
    // plain difference of 0.97 keeps them out of reach.
    SetUser(0.98f);
    Frames(20);
    EXPECT_NEAR(mg->UserDistanceToPC(), 0.97f, 1e-4f);
    EXPECT_FLOAT_EQ(mg->SynchronisationSolutionTime(), 0.0f);
}

TEST_F(TimeSyncTest, TheComputersShiftDriftsTowardRandomTargets) {
    pointer.animator->SetCurrentAngle(20.0f);
    mg->MinigameEnter();
    EXPECT_NEAR(mg->PC_Control(), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(mg->PC_Control_Target(), 0.5f);
    Frames(10);  // half a second at 0.05 a second
    EXPECT_NEAR(mg->PC_Control(), 0.325f, 1e-4f);
    // The way from 0.3 to 0.5 takes four seconds at this speed. With the ten frames before, 4.5
    // seconds have passed, enough to arrive and draw again.
    Frames(80);  // there, and off to a new target
    EXPECT_NE(mg->PC_Control_Target(), 0.5f);
}

TEST_F(TimeSyncTest, TilesRiseOnEntryAndSinkOnExitAsTheWindowGoesBackToRest) {
    mg->PC_ControlSpeed = 0.0f;
    mg->MinigameEnter();
    EXPECT_NEAR(window->GetFloat("_Opacity"), 0.2f, 1e-5f);
    // A quarter of a second, half of the entry's duration, so the phase must be strictly between
    // its ends. The next ten frames carry it past the end.
    Frames(5);
    EXPECT_GT(mg->EnteringTransitionPhase_Phase(), 0.0f);
    EXPECT_LT(mg->EnteringTransitionPhase_Phase(), 1.0f);
    Frames(10);
    ASSERT_FLOAT_EQ(mg->EnteringTransitionPhase_Phase(), 1.0f);
    Frames(1);
    for (int i = 0; i < 48; ++i) EXPECT_NEAR(Offset(i).y, -mg->EvalPC(i) * 0.015f, 1e-5f) << i;
    // Twenty frames within reach give about a third of the required time: some progress to compare
    // after the exit, but no end signal, which would clear the device.
    SetUser(0.52f);
    Frames(20);
    const float done = device->GetFloat("_SolutionDone");
    EXPECT_GT(done, 0.0f);
    mg->MinigameExit();
    Frames(12);
    EXPECT_FLOAT_EQ(mg->EnteringTransitionPhase_Phase(), 0.0f);
    for (int i = 0; i < 48; ++i) EXPECT_NEAR(Offset(i).y, 0.0f, 1e-6f) << i;
    EXPECT_NEAR(window->GetFloat("_Opacity"), 0.2f, 1e-5f);
    EXPECT_NEAR(window->GetFloat("_Exp"), 1.0f, 1e-5f);
    EXPECT_NEAR(window->GetColor("_Color").r, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(window->GetFloat("_Intensity"), 0.08f);
    EXPECT_FLOAT_EQ(device->GetFloat("_SolutionDone"), done) << "kept until the next entry";
}

TEST_F(TimeSyncTest, EditorValuesOfZeroAreTakenAsInstantAndReportedOnce) {
    struct Case {
        const char* what;
        void (*set)(CH5_TimeSyncMinigame&);
        const char* report;
    } cases[] = {
        {"entry duration", [](CH5_TimeSyncMinigame& m) { m.EnterSyncMGDuration = 0.0f; }, "EnterSyncMGDuration"},
        {"exit duration", [](CH5_TimeSyncMinigame& m) { m.ExitSyncMGDuration = 0.0f; }, "ExitSyncMGDuration"},
        {"proximity", [](CH5_TimeSyncMinigame& m) { m.ProximityForSolution = 0.0f; }, "ProximityForSolution"},
        {"required time", [](CH5_TimeSyncMinigame& m) { m.RequiredSyncTime = 0.0f; }, "RequiredSyncTime"},
        {"tile count", [](CH5_TimeSyncMinigame& m) { m.NumberOfTiles = 0; }, "NumberOfTiles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case, so the count covers this case's two entries and two exits
        // and nothing from the case before.
        testing_support::LogCapture log;
        c.set(*mg);
        mg->PC_ControlSpeed = 0.0f;
        // The case before left the pointer at 50 degrees. Back at 0 the entry puts the computer's
        // control at 0.5 again, which the exact match below needs.
        pointer.animator->SetCurrentAngle(0.0f);
        mg->MinigameEnter();
        // A distance of 0 with a reach of 0 is the hardest input for the accuracy, as a plain
        // division would be 0 / 0 and give NaN.
        SetUser(0.5f);  // exactly the computer's shift
        Frames(12);
        mg->MinigameExit();
        Frames(12);
        mg->MinigameEnter();
        Frames(2);
        mg->MinigameExit();
        Frames(12);
        for (int i = 0; i < 48; ++i) ASSERT_FALSE(std::isnan(mg->DeviceTilesPC[i]->position().y));
        EXPECT_FALSE(std::isnan(device->GetFloat("_SolutionAccuracy")));
        EXPECT_FALSE(std::isnan(device->GetFloat("_SolutionDone")));
        EXPECT_EQ(std::count_if(log.messages.begin(), log.messages.end(),
                                [&c](const auto& m) { return m.text.find(c.report) != std::string::npos; }),
                  1);
        // All cases share one minigame, so the usual values are put back and the next case has
        // just its own zero.
        mg->EnterSyncMGDuration = mg->ExitSyncMGDuration = 0.5f;
        mg->ProximityForSolution = 0.05f;
        mg->RequiredSyncTime = 3.0f;
        mg->NumberOfTiles = 48;
    }
}

TEST_F(TimeSyncTest, WithoutADeviceMaterialThePuzzleStillWorks) {
    mg->TimeSyncDeviceMaterial = nullptr;
    mg->PC_ControlSpeed = 0.0f;
    mg->MinigameEnter();
    EXPECT_TRUE(mg->SolutionTexture());
    SetUser(0.52f);
    // Three seconds at 20 frames a second; the one frame of leeway covers rounding in the summed
    // time.
    EXPECT_NEAR(FramesToSolve(80), 60, 1);
    // The fixture still holds the material that was taken away, and nothing may have been written
    // to it.
    EXPECT_FALSE(device->HasProperty("_SolutionTex"));
}

}  // namespace
