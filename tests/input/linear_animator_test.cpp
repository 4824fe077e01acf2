/*
 * Drives a linear drawer animator through grabs, drags, releases and idle frames, and checks where
 * the drawer stands and which events it raised, in order. Take() hands over the events since its
 * last call and empties the list, so it is often called just before the part to be examined, while
 * Journal() keeps its lines between calls. The numbers rest on a track of length 2, a drag speed
 * of ten times the gap to the finger and a frame of 0.05 seconds. The last tests let the drawer
 * come to rest and check that outside writes start its frames again.
 */
#include <functional>

#include "logic/verifiers/simple_animator_trigger_event_verifier.h"
#include "player/camera/camera_data_constrain.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"
#include "progress/stages/stages_graph.h"
#include "tests/input/drawer_fixture.h"

namespace {

using input_test::DrawerFixture;
using Strings = std::vector<std::string>;

TEST_F(DrawerFixture, FollowsTheFingerAlongTheLineOnly) {
    EXPECT_FLOAT_EQ(linear->TotalDistance(), 2.0f);
    Grab();
    Drag({1, 0, 0});  // gap 1: speed 10, step 0.5
    EXPECT_EQ(Take(), (Strings{"started", "delta 0.500"}));
    EXPECT_FLOAT_EQ(X(), 0.5f);
    Drag({1, 3, 0});  // sideways: only the projection counts (gap 0.5, speed 5)
    // One frame closes half of the gap: 0.5 * 10 * 0.05 = 0.25, which takes X from 0.5 to 0.75,
    // phase 0.75 / 2 = 0.375.
    EXPECT_NEAR(X(), 0.75f, 1e-5f);
    EXPECT_NEAR(linear->CurrentPhase(), 0.375f, 1e-5f);
    Drag({1, 3, 0}, 30);
    EXPECT_NEAR(X(), 1.0f, 0.01f);
    // Within the minimal movement of the finger: the frame procedure stops it, triggers first.
    Strings tail = Take();
    EXPECT_EQ(tail.back(), "stopped");
    // The drag lasts longer than the movement, so the frames after the stop must not raise it
    // again.
    EXPECT_EQ(std::count(tail.begin(), tail.end(), "stopped"), 1);
}

TEST_F(DrawerFixture, FingerBeyondTheEndStopsOnceThenRaisesZeroDeltas) {
    // The second and third arguments extend a range above and below its phase, so this one covers
    // 0.95 to 1 and holds the end position.
    linear->SetImmediateTriggers({Range(1.0f, 0.0f, 0.05f)});
    Grab();
    Drag({5, 0, 0}, 6);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    Take();
    Drag({5, 0, 0}, 2);
    EXPECT_EQ(Take(), (Strings{"delta 0.000", "immediate", "delta 0.000", "immediate"}));
}

TEST_F(DrawerFixture, TriggerRangesEditedByAListenerApplyFromTheNextCheck) {
    linear->SetImmediateTriggers({Range(0.0f, 1.0f, 0.0f), Range(0.0f, 1.0f, 0.0f)});
    // The listener empties the list while the check that called it is still under way. Both ranges
    // must fire in that frame; the empty list counts from the next one.
    auto clear = linear->ImmediateTriggerEvent.Subscribe([this](game::ActionAnimatorTriggerBase*) { linear->ImmediateTriggers().clear(); });
    Grab();
    Drag({1, 0, 0});
    Strings first = Take();
    EXPECT_EQ(std::count(first.begin(), first.end(), "immediate"), 2);
    Drag({1, 0, 0});
    Strings second = Take();
    EXPECT_EQ(std::count(second.begin(), second.end(), "immediate"), 0);
}

TEST_F(DrawerFixture, ReleaseInASnapRangeSnapsThenAGrabCutsTheNextSnap) {
    linear->SetSnaps({Range(0.5f, 0.2f, 0.2f)});
    Grab();
    Drag({0.8f, 0, 0}, 2);  // phase 0.4 and a little more
    Release();
    Take();
    // Twenty frames are one second, enough for the drawer to arrive.
    for (int i = 0; i < 20; ++i) Step(dt);
    Strings snap = Take();
    ASSERT_FALSE(snap.empty());
    EXPECT_EQ(snap.front(), "snapStart");
    // Arrival within the minimal snapping movement: snap end, then the stop of the frame procedure.
    EXPECT_EQ(Strings(snap.end() - 2, snap.end()), (Strings{"snapEnd", "stopped"}));
    EXPECT_EQ(std::count(snap.begin(), snap.end(), "snapEnd"), 1);
    EXPECT_NEAR(X(), 1.0f, 0.001f);
    // Arrival leaves the snapping flag set while the drawer rests on its target.
    EXPECT_TRUE(linear->Snapping());

    Grab();
    // From about X 1 one frame covers half of 0.6, so the release comes at 1.3, phase 0.65, still
    // inside the range of 0.3 to 0.7.
    Drag({1.6f, 0, 0});
    Release();
    Take();
    Step(dt);  // snapping back towards 0.5 from above
    Grab();
    EXPECT_EQ(Take().back(), "snapEnd user");
    EXPECT_FALSE(linear->Snapping());
}

TEST_F(DrawerFixture, FastSnapLandsExactlyOnItsTarget) {
    // At speed 100 a frame could cover 5 units, far more than the 0.4 or so that is left, so the
    // step has to be cut at the target.
    data->SetSnapSpeed(game::NormalizedXYCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), 1.0f, 100.0f));
    linear->SetSnaps({Range(0.5f, 0.2f, 0.2f)});
    // A range of zero width leaves no room for a landing beside the target.
    linear->SetImmediateTriggers({Range(0.5f, 0.0f, 0.0f)});
    Grab();
    Drag({0.8f, 0, 0});  // 0.4 of the way: phase 0.2 ... then within the snap range
    // Closes half of the remaining 0.4 and brings X to about 0.6, phase 0.3, the lower edge of the
    // snap range.
    Drag({0.8f, 0, 0});
    Release();
    Take();
    Step(dt);
    Strings landing = Take();
    // Asserted because the indices below would read past the end of a shorter list.
    ASSERT_EQ(landing.size(), 4u);
    EXPECT_EQ(landing[0], "snapStart");
    EXPECT_EQ(landing[1], "stopped");
    EXPECT_EQ(landing[2].rfind("delta", 0), 0u);
    EXPECT_EQ(landing[3], "immediate");
    EXPECT_FLOAT_EQ(X(), 1.0f);
    // The snap end is raised one frame after the landing.
    Step(dt);
    EXPECT_EQ(Take(), Strings{"snapEnd"});
}

TEST_F(DrawerFixture, ReleasedOutsideSnapsItGlidesAndSlowsDown) {
    data->SetInertia(game::NormalizedXYCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 40.0f), 1.0f, 1.0f));
    Grab();
    Drag({1, 0, 0});  // speed 10 at release
    Release();
    Take();
    const float released = X();
    std::vector<float> xs;
    for (int i = 0; i < 8; ++i) {
        Step(dt);
        xs.push_back(X());
    }
    // Speed 10 falls by 40 per second: 8, 6, 4, 2, 0.
    EXPECT_NEAR(xs[0] - released, 0.4f, 1e-4f);
    EXPECT_NEAR(xs[1] - xs[0], 0.3f, 1e-4f);
    // The glide covers 0.4 + 0.3 + 0.2 + 0.1 = 1 from X 0.5, so it runs out at 1.5, before the
    // track ends at 2. The fifth frame has speed 0, and later ones must not move the drawer.
    EXPECT_FLOAT_EQ(xs[7], xs[4]);
    EXPECT_EQ(Take().back(), "stopped");
}

TEST_F(DrawerFixture, GlideIntoASnapRangeTurnsIntoASnap) {
    // The range covers phase 0.75 to 0.85, X 1.5 to 1.7. That is twice the largest step, so the
    // glide cannot jump over it.
    linear->SetSnaps({Range(0.8f, 0.05f, 0.05f)});
    Grab();
    Drag({0.2f, 0, 0});  // speed 2 at release: steps of 0.1 at most, slowing by 1 per second
    Release();
    Take();
    for (int i = 0; i < 60; ++i) Step(dt);
    Strings e = Take();
    EXPECT_NE(std::find(e.begin(), e.end(), "snapStart"), e.end());
    EXPECT_TRUE(linear->Snapping());
    EXPECT_NEAR(linear->CurrentPhase(), 0.8f, 0.001f);
}

TEST_F(DrawerFixture, MovingEndChangesThePhaseOfAStandingDrawer) {
    linear->SetStartOrEndDynamic(true);
    Grab();
    // Thirty frames bring the drawer to a stop at the finger, so the release starts no glide that
    // would change the distance as well.
    Drag({1, 0, 0}, 30);
    Release();
    const float phase = linear->CurrentPhase();
    // The drawer keeps its distance of about 1 from the start while the track grows from 2 to 4,
    // so the phase falls from about 0.5 to 0.25. The next frame takes up the new length.
    linear->EndObject()->SetPosition({4, 0, 0});
    Step(dt);
    EXPECT_FLOAT_EQ(linear->TotalDistance(), 4.0f);
    EXPECT_NEAR(linear->CurrentPhase(), phase / 2.0f, 1e-4f);
}

TEST_F(DrawerFixture, ContactBlocksTheSideItMovesTowardsUntilAMoveAway) {
    auto* box = engine::GameObject::Create("box");
    auto* boxCollider = box->AddComponent<engine::BoxCollider>();
    auto* obstacle = box->AddComponent<game::ActionObject>();
    Grab();
    Drag({1, 0, 0});
    Drag({1, 0, 0});
    // Read before the contact, because the contact is expected to put the drawer back to this
    // distance.
    const float free = linear->DistanceBeforeCollisionUpdateFromStartToEnd();
    linear->EnterCollider(drawer, boxCollider);
    EXPECT_TRUE(linear->InCollisionFromStartToEnd());
    EXPECT_FLOAT_EQ(linear->CurrentDistance(), free);
    // The obstacle remembers the animator it blocks, so that grabbing the obstacle can lift the
    // block at the end of the test.
    EXPECT_EQ(obstacle->animatorForResettingCollisions.size(), 1u);
    const float blockedAt = X();
    Take();
    Drag({2, 0, 0}, 3);
    EXPECT_FLOAT_EQ(X(), blockedAt);
    EXPECT_TRUE(Take().empty());
    // A new grab of the same object keeps the block; a pull back frees it.
    Release();
    Grab();
    EXPECT_TRUE(linear->InCollisionFromStartToEnd());
    Drag({0, 0, 0});
    EXPECT_LT(X(), blockedAt);
    EXPECT_FALSE(linear->IsInAnyCollision());
    // Blocked again: grabbing the obstacle clears it.
    Drag({2, 0, 0});
    linear->EnterCollider(drawer, boxCollider);
    // Asserted because the final check would also pass if no block had been set.
    ASSERT_TRUE(linear->IsInAnyCollision());
    obstacle->InitActionAnimation({0, 0, 0}, 3);
    EXPECT_FALSE(linear->IsInAnyCollision());
}

TEST_F(DrawerFixture, RatchetRefusesTheOtherDirectionSilently) {
    // With 1, movement from start to end is accepted; a pull the other way raises neither a delta
    // nor a stop.
    data->SetAcceptedDirectionParam(1.0f);
    Grab();
    Drag({1, 0, 0}, 3);
    const float x = X();
    Take();
    Drag({0, 0, 0}, 4);
    EXPECT_FLOAT_EQ(X(), x);
    EXPECT_TRUE(Take().empty());
}

TEST_F(DrawerFixture, OrdinaryTriggersWithoutAHandlerFireForEveryRangeAtEveryRelease) {
    linear->SetLogicHandlerID(MakeID("nobody"));
    // The ranges cover phases 0.15 to 0.35 and 0.05 to 0.45, and the release near 0.25 lies in
    // both. With no handler to take a trigger, the latch stays open and both fire.
    linear->SetOrdinaryTriggers({Range(0.25f, 0.1f, 0.1f), Range(0.25f, 0.2f, 0.2f)});
    for (int i = 0; i < 2; ++i) {
        Grab();
        Drag({0.5f, 0, 0}, 10);
        Release();
        Strings e = Take();
        EXPECT_EQ(std::count(e.begin(), e.end(), "ordinary"), 2);
    }
}

TEST_F(DrawerFixture, OrdinaryTriggerReachesTheHandlerOnceAndLatchesTheGrab) {
    // No stage is set up here, so the stage check must be off for the handler to be reached.
    linear->SetIgnoreCurrentStageCheck(true);
    linear->SetOrdinaryTriggers({Range(0.25f, 0.1f, 0.1f), Range(0.25f, 0.2f, 0.2f)});
    auto verifier = AddVerifier<game::SimpleAnimatorTriggerEventVerifier>();
    verifier->SetCheckFrom(false);
    verifier->SetCheckPhase(false);
    Connect(verifier, Probe("opened"));
    Grab();
    Drag({0.5f, 0, 0}, 10);
    Release();
    Strings e = Take();
    // The first range reaches the handler and closes the latch, so the second one, which also
    // holds the phase, is not raised.
    EXPECT_EQ(std::count(e.begin(), e.end(), "ordinary"), 1);
    EXPECT_EQ(Journal(), (logic_test::Lines{"start opened", "finish opened"}));
    EXPECT_TRUE(linear->OrdinaryTriggerSent());
    // A second release of the same grab sends nothing; a new grab opens the latch again.
    Release();
    EXPECT_EQ(Journal().size(), 2u);
    Grab();
    EXPECT_FALSE(linear->OrdinaryTriggerSent());
}

TEST_F(DrawerFixture, TriggerReachesItsHandlerOnlyWhileItsStageIsCurrent) {
    // The untouched drawer at phase 0 already lies in this range, so a grab and release without a
    // drag is enough.
    linear->SetOrdinaryTriggers({Range(0.0f, 0.5f, 0.0f)});
    auto verifier = AddVerifier<game::SimpleAnimatorTriggerEventVerifier>();
    verifier->SetCheckFrom(false);
    verifier->SetCheckPhase(false);
    Connect(verifier, Probe("opened"));
    auto graph = engine::MakeAsset<game::StagesGraph>("graph");
    // The control is added to the handler's own object, which ties that handler to the new stage.
    // Both stages share one graph.
    auto makeStage = [&](game::GraphicalLogicHandler* stageHandler, const char* name) {
        auto stage = engine::MakeAsset<game::Stage>(name);
        stage->SetCameraConstraint(engine::MakeAsset<game::CameraDataConstrain>("constraint"));
        stage->SetParentGraph(graph);
        auto* control = stageHandler->gameObject()->AddComponent<game::StageControl>();
        control->SetControledStage(stage);
        return control;
    };
    game::StageControl* drawerStage = makeStage(handler, "drawer stage");
    game::StageControl* otherStage = makeStage(MakeHandler("other", MakeID("other")), "other stage");
    auto* stages = engine::GameObject::Create("stages")->AddComponent<game::StageManager>();
    Step(dt);
    ASSERT_TRUE(stages->SetNewStage(otherStage, true, true, 0.0f, 0.0f));
    Grab();
    Release();
    EXPECT_TRUE(Journal().empty());
    // The same gesture as before now reaches the handler, so the current stage alone makes the
    // difference.
    ASSERT_TRUE(stages->SetNewStage(drawerStage, true, true, 0.0f, 0.0f));
    Grab();
    Release();
    EXPECT_EQ(Journal(), (logic_test::Lines{"start opened", "finish opened"}));
}

TEST_F(DrawerFixture, HandlerOutsideTheCurrentStageReceivesNothing) {
    linear->SetOrdinaryTriggers({Range(0.0f, 0.5f, 0.0f)});
    auto verifier = AddVerifier<game::SimpleAnimatorTriggerEventVerifier>();
    verifier->SetCheckFrom(false);
    verifier->SetCheckPhase(false);
    Connect(verifier, Probe("opened"));
    Grab();
    Release();
    // Subscribers still hear the trigger, but the latch stays open because no handler received it.
    EXPECT_EQ(Take(), Strings{"ordinary"});
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(linear->OrdinaryTriggerSent());
}

TEST_F(DrawerFixture, InitialPhaseAppliesAtStartUnlessSpecialInitRan) {
    auto* other = engine::GameObject::Create("second");
    // Kept inactive during the set-up, so that its start finds the objects and the initial phase
    // in place.
    other->SetActive(false);
    auto* second = other->AddComponent<game::ActionAnimatorTriggerMovableLinear>();
    second->SetAnimatedActionObject(drawer);
    second->SetStartObject(linear->StartObject());
    second->SetEndObject(linear->EndObject());
    second->SetInitPhase(0.25f);
    other->SetActive(true);
    Step(dt);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    second->SetInitPhase(0.75f);
    second->SpecialInit();
    EXPECT_FLOAT_EQ(X(), 1.5f);
    second->InitActionAnimator();  // the first-frame start path no longer re-applies it
    EXPECT_FLOAT_EQ(second->CurrentDistance(), 1.5f);
    second->SetCurrentDistanceByPhase(0.5f);
    EXPECT_FLOAT_EQ(second->CurrentDistance(), 1.0f);
    EXPECT_FLOAT_EQ(X(), 1.5f);  // not moved until the next placement
    // Starts as true so that the check below shows the call itself writes false; this animator has
    // no snap ranges.
    bool inFinish = true;
    EXPECT_FALSE(second->IsAboveSnappingPosition(inFinish));
    EXPECT_FALSE(inFinish);
}

}  // namespace

// A drawer left alone comes to rest; each write to what its frame reads wakes it in time for its next
// frame, and the seconds since the release run on as if every frame had been played.
class ResterFixture : public DrawerFixture {
protected:
    // Frames until the deceleration has run out and the drawer rests.
    void Settle() {
        // Gives up after 40 frames, or 2 seconds. A failed assertion here leaves this helper but
        // not the test that called it. Take() then drops the events of the way to rest, so the
        // caller sees just what comes later.
        for (int i = 0; i < 40 && !linear->Resting(); ++i) Step(dt);
        ASSERT_TRUE(linear->Resting());
        Take();
    }
};

TEST_F(ResterFixture, RestingKeepsTheSecondsSinceTheRelease) {
    Grab();
    Drag({0.5f, 0, 0}, 3);
    Release();
    float seconds = 0.0f;
    for (int i = 0; i < 40 && !linear->Resting(); ++i) {
        Step(dt);
        seconds += dt;
    }
    ASSERT_TRUE(linear->Resting());
    Take();
    for (int i = 0; i < 200; ++i) {
        Step(dt);
        seconds += dt;
    }
    EXPECT_TRUE(Take().empty());
    // Compared exactly: the animator's sum must carry the same rounding as adding dt frame by
    // frame, which one addition of 200 * dt need not give.
    EXPECT_EQ(linear->ElapsedTimeFromFinishing(), seconds);
}

TEST_F(ResterFixture, EveryWriteToWhatTheFrameReadsWakesIt) {
    using Base = game::ActionAnimatorTriggerMovableSimpleBase;
    // Full at both ends, below zero half way: it settles only past its end.
    const game::NormalizedXYCurve dip(engine::AnimationCurve({{0.0f, 1.0f}, {0.5f, -1.0f}, {1.0f, 1.0f}}), 1.0f, 1.0f);
    struct Case {
        const char* name;
        bool inSnap;  // rests snapped in a snap range that holds every phase, else still and free
        // Receives the list that was given to SetSnaps. Its entries are shared with the animator,
        // so a case can change a range without calling the animator.
        std::function<void(Base::PhaseList&)> write;
        const char* expected;  // the first event of the next frame
    };
    const std::vector<Case> cases = {
        {"snap end flag", true, [this](auto&) { linear->SetSnapEndEventCalled(false); }, "snapEnd"},
        {"snapping flag", true, [this](auto&) { linear->SetSnapping(false); }, "snapStart"},
        {"snap range asset", true, [](auto& snaps) { snaps[0]->SetPhase(0.75f); }, "started"},
        {"position", true, [this](auto&) { linear->SetCurrentDistance(0.2f); }, "started"},
        {"collision block", true,
         [this](auto&) {
             linear->SetDistanceBeforeCollisionUpdateFromEndToStart(1.5f);
             linear->SetInCollisionFromEndToStart(true);
         },
         "started"},
        {"speed", false, [this](auto&) { linear->SetSpeedOfActionObject(1.0f); }, "delta 0.000"},
        {"deceleration asset", false,
         [this](auto&) {
             // A negative deceleration would speed up a still drawer, so the rest no longer holds.
             data->SetInertia(game::NormalizedXYCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, -1.0f), 1.0f, 1.0f));
         },
         "delta 0.000"},
        {"seconds since release", false,
         [this, &dip](auto&) {
             // The new curve wakes the drawer by itself, so it has to settle again before the
             // write under test. At 0.5 the curve gives -1, which adds speed.
             data->SetInertia(dip);
             Settle();
             linear->SetElapsedTimeFromFinishing(0.5f);
         },
         "delta 0.000"},
        {"snap list set", false, [this](auto&) { linear->SetSnaps({Range(0.0f, 0.1f, 0.1f)}); }, "snapStart"},
        {"snap list edited", false, [this](auto&) { linear->Snaps().push_back(Range(0.0f, 0.1f, 0.1f)); }, "snapStart"},
        {"object given back", true,
         [this](auto&) {
             linear->SetAnimatedActionObject(nullptr);
             Settle();
             linear->SetSnapEndEventCalled(false);  // wakes it, but without an object it rests again
             Settle();
             linear->SetAnimatedActionObject(drawer);
         },
         "snapEnd"},
        {"grab", false,
         [this](auto&) {
             Grab();
             // Moves the finger without Drag, which would play a frame of its own before the step
             // that is checked.
             drawer->UpdateActionAnimation({2, 0, 0});
         },
         "started"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Base::PhaseList snaps;
        // Covers phase 0 to 1, so the drawer placed at distance 0 snaps to the middle and rests at
        // X 1.
        if (c.inSnap) snaps = {Range(0.5f, 0.5f, 0.5f)};
        // The cases share one drawer, so what earlier ones wrote is put back before it settles.
        linear->SetSnapping(false);
        linear->SetSnapEndEventCalled(false);
        linear->SetSnaps(snaps);
        linear->SetCurrentDistance(0.0f);
        linear->SetSpeedOfActionObject(0.0f);
        linear->SetDirectionOfMovement(0.0f);
        linear->SetInCollisionFromEndToStart(false);
        data->SetInertia(game::NormalizedXYCurve(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f), 1.0f, 1.0f));
        linear->SetElapsedTimeFromFinishing(0.0f);
        Settle();
        c.write(snaps);
        Step(dt);
        const Strings events = Take();
        // A drawer that slept through the write raises nothing; the assertion then ends the test
        // before front() reads an empty list.
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), c.expected);
    }
}
