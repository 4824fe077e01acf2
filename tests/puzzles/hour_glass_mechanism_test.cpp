// The hourglass mechanism, played by finger: hourglasses slid along their rail, the crank pulled,
// and the run's turn-over, sand, push devices, iron switches, blocks and gear lock followed to the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/animator_controller.h"
#include "objects/animator_movable_linear_data.h"
#include "puzzles/ch5/ch5_hour_glass_mini_game.h"
#include "tests/puzzles/crank_fixture.h"

namespace {

using game::CH5_HourGlassMiniGame;
using logic_test::Lines;
using Position = CH5_HourGlassMiniGame::Position;

// The positions from left to right along the rail. The fixture pairs index i with kAll[i]
// throughout, and it also indexes the stretches by the enum's value, so the enum must number these
// four 0 to 3 in this order.
constexpr Position kAll[] = {Position::LEFT, Position::BEFORE_LEFT, Position::BEFORE_RIGHT, Position::RIGHT};

// One rail along y = -2 from x = -3 to 3; its stretches 0.05..0.2, 0.3..0.45, 0.55..0.7 and 0.8..0.95 are
// the four positions. Hourglass i belongs at position i and runs 2 + i seconds; the first two start
// swapped. Each position has one block sliding from y = -4 to y = -5 and an iron switch; the gear lock
// climbs to 0.4, 0.6, 0.8 or 1.0 by the positions filled from LEFT, else to 0.2.
class HourGlassTest : public puzzles_test::CrankRunFixture {
protected:
    // Builds the rail, the glasses with their sand, the network and the minigame in that order,
    // then steps one frame so that a test starts with everything awake.
    HourGlassTest() {
        ProbeSignals({"HourGlassMiniGameRunning", "HourGlassBadRun", "hourglass_solved"});
        sounds = RecordSounds();
        auto railData = engine::MakeAsset<game::AnimatorMovableSimpleData>("rail tuning");
        railData->SetSpeed(game::NormalizedXYCurve(1.0f, 10.0f));
        railData->SetMinimalMovement(0.001f);
        auto* from = engine::GameObject::Create("railStart")->transform();
        auto* to = engine::GameObject::Create("railEnd")->transform();
        from->SetPosition({-3, -2, 10});
        to->SetPosition({3, -2, 10});
        rail = engine::Built([&] {
            auto* r = ObjectWith<game::ActionAnimatorTriggerMovableLinear>("rail");
            r->SetStartObject(from);
            r->SetEndObject(to);
            r->SetAnimatorData_MovableSimple(railData);
            // Each glass is placed at its own phase below, so the rail is told not to place an
            // object at start-up.
            r->SetInitObjectPositionOnStartUp(false);
            return r;
        });
        // The glasses and their sand first, then the network and last the minigame, so that each wakes
        // and updates after what it reads.
        controller = engine::MakeAsset<engine::AnimatorController>("sand");
        // The state names are the ones the minigame plays: the Rotate pair during the turn-over
        // and the other pair while the sand runs. The Invert forms belong to the runs that start
        // or stand the other way up.
        controller->layers.push_back({"Base", {{"Idle", 1}, {"SandGarbleRotate", 1}, {"SandGarbleRotateInvert", 1}, {"SandGarble", 1}, {"SandGarbleInvert", 1}}, 0, {}});
        const float stretch[4] = {0.05f, 0.3f, 0.55f, 0.8f};
        const Position starts[4] = {Position::BEFORE_LEFT, Position::LEFT, Position::BEFORE_RIGHT, Position::RIGHT};
        float phases[4];
        engine::Animator* sands[4];
        for (int i = 0; i < 4; ++i) {
            // The middle of the starting stretch, since a stretch is 0.15 long. Glass 0 starts at
            // BEFORE_LEFT: 0.3 + 0.075 = 0.375, which RailAt puts at x = -0.75.
            phases[i] = stretch[static_cast<int>(starts[i])] + 0.075f;
            glasses[i] = MakePiece("glass" + std::to_string(i), RailAt(phases[i]), 0.2f);
            sands[i] = engine::GameObject::Create("sand")->AddComponent<engine::Animator>();
            sands[i]->SetRuntimeAnimatorController(controller);
        }
        // All four glasses share a single line without exits, so they can only slide along this
        // rail. The network keeps a phase for each glass, and these stored phases are what a pull
        // of the crank is judged by.
        network = engine::Built([&] {
            auto* n = ObjectWith<game::ActionAnimatorMultiLinearMultiActionObject>("rails");
            n->SetDesignLines({{"rail", false, rail, {}, {}}});
            n->SetStartingLineID("rail");
            n->observingActionObject = false;
            for (int i = 0; i < 4; ++i) n->mulLinearObjects.push_back({glasses[i], Range(phases[i]), "rail", nullptr, "", 0.0f});
            n->SetAnimatedActionObject(glasses[0]);
            return n;
        });
        // Each glass reports its drags to the one network, which tells them apart by the grabbed
        // object.
        for (auto* glass : glasses) glass->RecieverAnimators().emplace_back(network);
        frame = engine::GameObject::Create("frame");
        minigame = engine::Built([&] {
            auto* mg = ObjectWith<CH5_HourGlassMiniGame>("hourglass");
            mg->SetMgEndLogicHandlerID(handler->CompID());
            mg->SetLogicHandlerIDForCustomSignals(handler->CompID());
            mg->SetMgEndSignalValue("hourglass_solved");
            CH5_HourGlassMiniGame::CH5_HourGlassMiniGameCorrectPositions stretches;
            stretches.animator = rail;
            // A glass counts as being at position i while its phase lies within this stretch. The
            // gaps between them, such as 0.2 to 0.3, belong to no position.
            for (int i = 0; i < 4; ++i) stretches.correctPhasesObjects.push_back({Range(stretch[i], 0.15f, 0.0f), kAll[i]});
            mg->correctPositions = {stretches};
            for (int i = 0; i < 4; ++i) {
                CH5_HourGlassMiniGame::CH5_HourGlassMiniGameActionObjectsInformations info;
                info.actionObject = glasses[i];
                info.collisionCollider = glasses[i]->ActionObjectCollider();
                // The durations are all different (2, 3, 4 and 5 seconds), so a switch's angle or
                // a sand speed shows which glass it was taken from.
                info.Duration = 2.0f + static_cast<float>(i);
                info.finalPosition = kAll[i];
                info.initPosition = starts[i];
                info.mechA2LerpTo = Range(0.4f + 0.2f * static_cast<float>(i));
                // The stay phases 0.3, 0.5, 0.7 and 0.9 each lie 0.1 below the lock's stop for the
                // same index. A lock that climbs to 0.2 passes none of them, one that climbs to
                // 1.0 passes all four.
                info.shouldStayPhase = Range(0.3f + 0.2f * static_cast<float>(i));
                info.pushTop = engine::GameObject::Create("pushTop");
                info.pushBottom = engine::GameObject::Create("pushBottom");
                info.sandAnimatorHourGlass = sands[i];
                mg->correctActionObjectsPositions.push_back(info);

                CH5_HourGlassMiniGame::CH5_HourGlassMiniMechBlockPositions block;
                const float x = -3.0f + 2.0f * static_cast<float>(i);
                block.gameObjectMechBlock = engine::GameObject::Create("block");
                block.positionMechBlock = kAll[i];
                block.speedMovingPerPhase = 1.0f;
                block.lerpFrom = engine::GameObject::Create("blockFrom");
                block.lerpFrom->transform()->SetPosition({x, -4, 10});
                block.lerpTo = engine::GameObject::Create("blockTo");
                block.lerpTo->transform()->SetPosition({x, -5, 10});
                // A block that stays comes to rest halfway, at y = -4.5, and does not go on to the
                // end of its slide.
                block.snapTo = Range(0.5f);
                block.ironSwitch = engine::GameObject::Create("switch");
                // At ten degrees a second, a switch's angle divided by ten is the number of
                // seconds it has turned.
                block.rotationPerSecond = 10.0f;
                mg->correctMechObjectPositions.push_back(block);
            }
            // Each run turns the frame by half a circle, so the hourglasses stand the other way up
            // after every odd run and are back after every even one.
            mg->tranRotatingObjects = {{frame->transform(), {0, 0, 180}}};
            mg->multiLinearAnimator = network;
            mg->angularAnimatorCrank = crank;
            mg->crankCollider = handle->ActionObjectCollider();
            mg->DurationRotation = 1.0f;
            // The clip lengths only set the sand's playing speed: the clip's length divided by the
            // time it has to fill.
            mg->rotateSandAnimClip = std::make_shared<engine::AnimationClip>("rotate", 0.5f);
            mg->garbleSandAnimClip = std::make_shared<engine::AnimationClip>("garble", 4.0f);
            auto& lock = mg->mechA2LockGearInfo;
            lock.movingObject = engine::GameObject::Create("lock");
            // Half a phase a second: the climb to the default 0.2 takes 0.4 s and the full climb 2
            // s.
            lock.speedPerPhase = 0.5f;
            lock.lerpFrom = engine::GameObject::Create("lockFrom");
            lock.lerpFrom->transform()->SetPosition({0, 3, 10});
            lock.lerpTo = engine::GameObject::Create("lockTo");
            lock.lerpTo->transform()->SetPosition({0, 4, 10});
            lock.defaultPhase = Range(0.2f);
            lock.AnglePerSecondOnlyWheel = 30.0f;
            lock.onlyWheel = engine::GameObject::Create("wheel");
            return mg;
        });
        Frames(1);
    }
    // Places a phase on the rail, which is 6 units long: 0.25 gives x = -1.5.
    static engine::Vector3 RailAt(float phase) { return {-3.0f + 6.0f * phase, -2.0f, 10.0f}; }
    // Starts from where the glass stands now, so several slides in a row can move the same glass.
    void Slide(int glass, float toPhase) { Drag(glasses[glass]->transform()->position(), RailAt(toPhase), 10, 10); }
    // The first two hourglasses swapped back, by way of a place off every position.
    void SortGlasses() {
        // 0.25 lies in the gap between LEFT and BEFORE_LEFT. Parking glass 1 there frees 0.125 for
        // glass 0, whose old place at 0.375 then takes glass 1, so no two glasses ever end a slide
        // on the same place.
        Slide(1, 0.25f);
        Slide(0, 0.125f);
        Slide(1, 0.375f);
    }
    // Reads the minigame's own entry, which holds what a run has recorded, such as the last
    // position.
    const CH5_HourGlassMiniGame::CH5_HourGlassMiniGameActionObjectsInformations& Glass(int i) const {
        return minigame->correctActionObjectsPositions[static_cast<std::size_t>(i)];
    }
    const CH5_HourGlassMiniGame::CH5_HourGlassMiniMechBlockPositions& Block(int i) const {
        return minigame->correctMechObjectPositions[static_cast<std::size_t>(i)];
    }
    engine::Animator* Sand(int i) const { return Glass(i).sandAnimatorHourGlass.get(); }
    // Turns the angle from 0..360 into -180..180, so that a switch resting a hair below zero reads
    // -0.1 and not 359.9, and can be compared with 0.
    float SwitchZ(int i) const {
        const float z = Block(i).ironSwitch->transform()->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    int Count(const char* sound) const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound)); }
    // True only if every glass can be touched, so a false result shows just that at least one is
    // locked.
    bool GlassesTouchable() const {
        return std::all_of(std::begin(glasses), std::end(glasses), [](game::ActionObject* g) { return g->ActionObjectCollider()->enabled(); });
    }
    // Steps until the run is over; the seconds it took.
    float RunToEnd() {
        int frames = 0;
        // The cap makes a run that never ends fail in the checks that follow instead of hanging
        // the test.
        while (minigame->isRunning() && frames < 1000) {
            Frames(1);
            ++frames;
        }
        return static_cast<float>(frames) * dt;
    }

    puzzles_test::RecordingAudio* sounds = nullptr;
    game::ActionAnimatorTriggerMovableLinear* rail = nullptr;
    game::ActionAnimatorMultiLinearMultiActionObject* network = nullptr;
    std::shared_ptr<engine::AnimatorController> controller;
    game::ActionObject* glasses[4] = {};
    engine::GameObject* frame = nullptr;
    CH5_HourGlassMiniGame* minigame = nullptr;
};

// A run needs each glass to stand at some position, not at its own one. Here the first two are
// swapped: the mechanism goes through all its stages, but the lock stops low and no end signal is
// sent.
TEST_F(HourGlassTest, AllAtPositionsButNotAtTheirFinalsRunsTheWholeMechanismUnsolved) {
    PullCrank();
    EXPECT_EQ(Journal(), (Lines{"start HourGlassMiniGameRunning", "finish HourGlassMiniGameRunning"}));
    EXPECT_TRUE(minigame->isRunning());
    EXPECT_FALSE(handle->ActionObjectCollider()->enabled());
    EXPECT_FALSE(GlassesTouchable());
    EXPECT_TRUE(minigame->firstRunDone());
    // The pull records where each glass stands; the lock, the switches and the check for the end
    // all work from this record.
    EXPECT_EQ(Glass(0).lastPosition, Position::BEFORE_LEFT);
    EXPECT_TRUE(Sand(2)->GetCurrentAnimatorStateInfo(0).IsName("SandGarbleRotate"));
    // The half-second clip is played at half speed to fill the one-second turn-over.
    EXPECT_FLOAT_EQ(Sand(2)->speed(), 0.5f / 1.0f);
    EXPECT_EQ(Count("hg_running_S"), 1);

    Frames(22);  // the turn-over is over
    // After the first half turn the hourglasses stand upside down, which is why the sand now plays
    // the inverted state.
    EXPECT_FALSE(minigame->hourGlassTop());
    EXPECT_LT(engine::Quaternion::Angle(frame->transform()->localRotation(), engine::Quaternion::Euler(0, 0, 180)), 0.01f);
    EXPECT_TRUE(Sand(2)->GetCurrentAnimatorStateInfo(0).IsName("SandGarbleInvert"));
    EXPECT_FLOAT_EQ(Sand(2)->speed(), 4.0f / 4.0f) << "the sand clip lasts as long as the hourglass runs";
    EXPECT_FLOAT_EQ(Sand(3)->speed(), 4.0f / 5.0f);

    // Only BEFORE_RIGHT and RIGHT are filled: the lock climbs to the default 0.2, below every stay phase.
    RunToEnd();
    // The sound marks a lock that stops short of its top; the solving run below does not play it.
    EXPECT_EQ(Count("hg_cogwheel_hit_S"), 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Block(i).shouldStay);
        // Blocks that do not stay are back at the start of their slide when the run ends, so the
        // next run finds them at phase 0.
        EXPECT_EQ(Block(i).lastPhase, 0.0f);
        EXPECT_NEAR(Block(i).gameObjectMechBlock->transform()->position().y, -4.0f, 1e-4f) << i;
    }
    // LEFT holds glass 1, which runs 3 seconds, so its switch turns 30 degrees. BEFORE_LEFT holds
    // glass 0 with 2 seconds and gets 20, and RIGHT gets 50 from glass 3. Taking the glass that
    // belongs at the position would swap the first two results.
    EXPECT_NEAR(SwitchZ(0), 10.0f * 3.0f, 1e-3f) << "turned while the hourglass recorded at its position ran";
    EXPECT_NEAR(SwitchZ(1), 10.0f * 2.0f, 1e-3f);
    EXPECT_NEAR(SwitchZ(3), 10.0f * 5.0f, 1e-3f);
    EXPECT_NEAR(Glass(2).pushTop->transform()->localPosition().z, -0.2f * 4.0f, 0.011f);
    EXPECT_EQ(Journal().size(), 2u) << "no end signal";
    // An unsolved run gives the crank and the glasses back to the player.
    EXPECT_TRUE(handle->ActionObjectCollider()->enabled());
    EXPECT_TRUE(GlassesTouchable());
    EXPECT_FALSE(minigame->finishMovingBlocks());
    EXPECT_FALSE(minigame->finishMovingGearLock());
}

TEST_F(HourGlassTest, TheSecondPullFirstBringsBackThePushDevicesAndSwitchesOfTheFirstRun) {
    PullCrank();
    RunToEnd();
    Frames(10);
    PullCrank();
    // The checks below follow the stages of a second run and mean nothing if the pull did not
    // start one.
    ASSERT_TRUE(minigame->isRunning());
    // Back within DurationRotation x its duration / the longest: 0.4 s for the 2-second position.
    Frames(5);
    // The swapped glass 0 is recorded here: 1 s * 2 / 5 = 0.4 s. After five frames the switch is
    // still on its way back, two frames later it has arrived.
    EXPECT_GT(SwitchZ(1), 1.0f);
    Frames(2);
    EXPECT_NEAR(SwitchZ(1), 0.0f, 1e-3f);
    EXPECT_GT(SwitchZ(3), 10.0f) << "the 5-second position takes the whole turn-over";
    Frames(11);  // the turn-over ends: from here the switches turn down again
    EXPECT_NEAR(SwitchZ(3), 0.0f, 1e-3f);
    Frames(10);
    // The first run pushed the device 0.8 out at 0.2 a second. Back at 0.6 a second takes about
    // 1.33 s, longer than the turn-over, hence the ten extra frames.
    EXPECT_NEAR(Glass(2).pushTop->transform()->localPosition().z, 0.0f, 0.025f) << "three times as fast on the way back";
    // The second half turn completes the circle, so the hourglasses are upright again and the sand
    // plays the state that is not inverted.
    EXPECT_TRUE(minigame->hourGlassTop());
    EXPECT_TRUE(Sand(1)->GetCurrentAnimatorStateInfo(0).IsName("SandGarble"));
}

TEST_F(HourGlassTest, EveryHourglassAtItsFinalSolvesAtTheLocksTopAndLocksThePuzzle) {
    SortGlasses();
    // Sorting the glasses alone solves nothing: the arrangement is judged when the crank is
    // pulled.
    EXPECT_EQ(Journal(), Lines{});
    PullCrank();
    // Turn-over 1 s, then the lock climbs to 1.0 at half a phase a second.
    Frames(55);
    // The lock reaches its top 1 + 1.0 / 0.5 = 3 seconds into the run. Up to just before that,
    // only the signal of the running mechanism may have been sent.
    EXPECT_EQ(Journal().size(), 2u);
    // Waits for the end signal with a limit, so the test does not depend on the exact frame in
    // which the lock arrives.
    int frames = 0;
    while (Journal().size() < 4u && frames++ < 100) Frames(1);
    EXPECT_EQ(Journal(), (Lines{"start HourGlassMiniGameRunning", "finish HourGlassMiniGameRunning", "start hourglass_solved",
                                "finish hourglass_solved"}));
    EXPECT_EQ(Count("hg_cogwheel_hit_S"), 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Block(i).shouldStay) << "stay phase passed: " << i;
    const float top = minigame->mechA2LockGearInfo.lastPhase;
    Frames(20);
    EXPECT_FLOAT_EQ(minigame->mechA2LockGearInfo.lastPhase, top) << "the lock holds at its top";
    EXPECT_TRUE(minigame->mechA2LockGearInfo.invertRotation);
    // The blocks hold at the snap phase for as long as the lock stays up, and go back to 0 by the
    // end of the run.
    EXPECT_NEAR(Block(0).lastPhase, 0.5f, 0.002f) << "settled at its snap phase";
    // From here on the journal would show a second end signal; the run still has to finish after
    // the first one.
    ClearJournal();
    RunToEnd();
    EXPECT_FALSE(minigame->isRunning());
    // In contrast to an unsolved run, the end of this one does not turn the crank and the glasses
    // on again.
    EXPECT_FALSE(handle->ActionObjectCollider()->enabled()) << "solved: locked for good";
    EXPECT_FALSE(GlassesTouchable());
    EXPECT_EQ(Journal(), Lines{});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Block(i).lastPhase, 0.0f);
}

TEST_F(HourGlassTest, AnHourglassOffEveryPositionMakesABadRunThatTheBlackBarTextSilences) {
    // 0.25 lies between the first two stretches, so one glass has no position and that alone makes
    // the run a bad one.
    Slide(1, 0.25f);
    PullCrank();
    EXPECT_EQ(Journal(), (Lines{"start HourGlassBadRun", "finish HourGlassBadRun"}));
    EXPECT_FALSE(minigame->isRunning());
    // The rejected pull also takes the crank out of the player's hand, so holding on to it does
    // not pull again.
    EXPECT_FALSE(crank->InInputManagerInfluence());
    EXPECT_TRUE(sounds->played.empty());
    // A bad run does not count as the first run, so the next good pull has no push devices or
    // switches to bring back.
    EXPECT_FALSE(minigame->firstRunDone());

    // Called by its reflected name, the way a graph would call it. The flag mutes the bad-run
    // signal only; the glass is still off its position, so the next pull does not start the
    // mechanism either.
    CallByName(*minigame, "REFLNODE_enabledShowingBBT", {"enabled"}, true);
    ClearJournal();
    Frames(10);
    PullCrank();
    EXPECT_EQ(Journal(), Lines{});
    // Neither of the two pulls has turned the frame.
    EXPECT_LT(engine::Quaternion::Angle(frame->transform()->localRotation(), engine::Quaternion::Identity()), 0.01f);
}

// Guards the order of steps in a pull: a held glass must be let go before its place is judged. Its
// stored phase is still the old one while it is held, so judging first would find it at LEFT and
// start a run.
TEST_F(HourGlassTest, AnHourglassHeldByASecondFingerIsJudgedWhereThePullLetsItGo) {
    auto at = [this](engine::Vector3 world) {
        const engine::Vector3 s = Screen(world);
        return engine::Vector2{s.x, s.y};
    };
    // One finger carries the LEFT hourglass off every position and keeps holding it there.
    const engine::Vector3 from = glasses[1]->transform()->position();
    pointer.BeginTouch(1, at(from));
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        pointer.MoveTouch(1, at(from + (RailAt(0.25f) - from) * (static_cast<float>(i) / 10.0f)));
        Frames(1);
    }
    // The fingertip is already at its goal; these frames give the glass time to catch up with it.
    Frames(10);
    ASSERT_TRUE(glasses[1]->InInputManagerInfluence());
    EXPECT_EQ(network->mulLinearObjects[1].LastPhase(), 0.125f) << "its place is stored only when it is let go";

    // Another finger pulls the crank (a handle that may be taken beside a held piece): the pull ends
    // the hold first, then judges.
    handle->SetMultiFingerControl(true);
    const engine::Vector3 pivot = crank->AnimationPivot()->position();
    // The finger goes from above the pivot over the upper left to its left side, in two straight
    // legs of eight frames each.
    const engine::Vector3 path[] = {pivot + engine::Vector3(0, 0.8f, 0), pivot + engine::Vector3(-0.6f, 0.55f, 0),
                                    pivot + engine::Vector3(-0.8f, 0.05f, 0)};
    pointer.BeginTouch(0, at(path[0]));
    Frames(1);
    // Frames 1 to 8 follow the first leg and later ones the second: frame 12 is (12 - 8) / 8 =
    // halfway along it. From frame 16 on the finger rests at the end, which leaves the crank ten
    // frames to catch up, and the loop stops as soon as the pull has fired.
    for (int frame = 1; frame <= 26 && !pulled; ++frame) {
        const int leg = std::min((frame - 1) / 8, 1);
        pointer.MoveTouch(0, at(path[leg] + (path[leg + 1] - path[leg]) * std::min(static_cast<float>(frame - 8 * leg) / 8.0f, 1.0f)));
        Frames(1);
    }
    ASSERT_TRUE(pulled);
    EXPECT_FALSE(glasses[1]->InInputManagerInfluence());
    // Letting go has stored the place the finger carried the glass to, and that is the one the bad
    // run was judged by.
    EXPECT_NEAR(network->mulLinearObjects[1].LastPhase(), 0.25f, 0.01f);
    EXPECT_EQ(Journal(), (Lines{"start HourGlassBadRun", "finish HourGlassBadRun"}));
    EXPECT_FALSE(minigame->isRunning());
    pointer.EndTouch(0, at(path[2]));
    pointer.EndTouch(1, at(RailAt(0.25f)));
    Frames(2);
}

// Fires the crank's trigger directly, since the locked handle can't be dragged during a run: once
// at the start of the turn-over and once after it. A second start would show as more journal lines
// or another running sound.
TEST_F(HourGlassTest, APullDuringARunStartsNothing) {
    PullCrank();
    crank->FireEventImmediateTriggerEvent();
    Frames(30);
    crank->FireEventImmediateTriggerEvent();
    EXPECT_EQ(Journal().size(), 2u);
    EXPECT_EQ(Count("hg_running_S"), 1);
}

// The minigame listens to the crank, which outlives it here. If destroying it left the listener in
// place, the trigger would call into a destroyed object.
TEST_F(HourGlassTest, ADestroyedMinigameNoLongerHearsTheCrank) {
    engine::DestroyImmediate(minigame->gameObject());
    crank->FireEventImmediateTriggerEvent();
    Frames(2);
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(HourGlassTest, TheLockClimbsToThePhaseOfTheUnbrokenRunFilledFromLeft) {
    struct Case {
        std::array<bool, 4> filled;
        float target;
    };
    // Counting starts at LEFT and stops at the first gap. With LEFT and BEFORE_RIGHT filled only
    // LEFT counts, giving 0.4, and three filled positions without LEFT give just the default 0.2.
    const Case cases[] = {{{true, false, true, false}, 0.4f}, {{true, true, false, true}, 0.6f}, {{true, true, true, false}, 0.8f},
                          {{true, true, true, true}, 1.0f},   {{false, true, true, true}, 0.2f}, {{false, false, false, false}, 0.2f}};
    for (const Case& c : cases) {
        // Writes the recorded positions directly, so the rule is checked without a run. A filled
        // position holds the glass that belongs there.
        for (int i = 0; i < 4; ++i)
            minigame->correctActionObjectsPositions[static_cast<std::size_t>(i)].lastPosition = c.filled[i] ? kAll[i] : Position::NONE;
        EXPECT_FLOAT_EQ(minigame->getLerpPhaseByPositionsActionObjects()->Phase(), c.target);
        // Only the full row, whose target is 1.0, finishes the game.
        EXPECT_EQ(minigame->checkFinishGame(), c.target == 1.0f);
    }
    // The last case has left every glass without a position. The lookup by position then gives 0,
    // while the longest duration is still 5, as it does not depend on where the glasses stand.
    EXPECT_EQ(minigame->getDurationByPositon(Position::LEFT), 0.0f) << "nobody recorded there";
    EXPECT_EQ(minigame->getLongestDuration(), 5.0f);
}

}  // namespace
