// The angular animator: the angle setter, 3D and 2D drags, accepted direction, snaps and glides,
// with the angles the formulas give frame by frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/transform.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "player/input/input_plane_marker.h"
#include "tests/objects/objects_fixture.h"

namespace {

using game::ActionAnimatorTriggerMovableAngular;
using game::AnimatorMovableAngularData;
using objects_test::Strings;

// A wheel at (0,0,1) on a pivot at the origin turning about y; held speed 10 degrees per second per
// degree of gap, from -90 to 90 degrees.
class DialFixture : public objects_test::ObjectsFixture {
protected:
    DialFixture() {
        {
            // The block closes the build scope before Step runs the first frame, in which the dial
            // takes its initial angle.
            engine::BuildScope scope;
            pivot = engine::GameObject::Create("pivot")->transform();
            wheel = MakeActionObject("wheel", {0, 0, 1}, pivot);
            data = Tuning<AnimatorMovableAngularData>(90.0f, 10.0f);
            dial = ObjectWith<ActionAnimatorTriggerMovableAngular>("dialAnimator");
            dial->SetCompID(MakeID("dial"));
            dial->SetAnimationPivot(pivot);
            dial->SetAnimatedActionObject(wheel);
            dial->SetAnimatorData_MovableAngular(data);
            // One tuning object goes in through both setters, so a test can change data later and
            // the dial follows.
            dial->SetAnimatorData_MovableSimple(data);
            dial->SetStartAngle(-90.0f);
            dial->SetEndAngle(90.0f);
            // Half of the range from -90 to 90 is 0 degrees, where the wheel stands on +z.
            dial->SetInitPhase(0.5f);
            wheel->RecieverAnimators().emplace_back(dial);
            Record(dial);
        }
        Step(dt);
    }
    // Reads the turn from the transform itself: 0 along +z, positive towards +x, from -180 to 180.
    // Comparing it with CurrentAngle shows that the pivot really followed.
    float PivotYaw() const {
        const engine::Vector3 f = pivot->forward();
        return std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
    }

    engine::Transform* pivot = nullptr;
    game::ActionObject* wheel = nullptr;
    ActionAnimatorTriggerMovableAngular* dial = nullptr;
    std::shared_ptr<AnimatorMovableAngularData> data;
};

TEST_F(DialFixture, SettersKeepTheRangeAroundZero) {
    // The start cannot rise above 0 nor the end fall below it, so both collapse to 0 here. In that
    // range of no width the phase is 0 and not the result of a division by zero.
    dial->SetStartAngle(10.0f);
    dial->SetEndAngle(-5.0f);
    EXPECT_EQ(dial->StartAngle(), 0.0f);
    EXPECT_EQ(dial->EndAngle(), 0.0f);
    dial->SetCurrentAngle(3.0f);
    EXPECT_EQ(dial->CurrentPhase(), 0.0f);
}

TEST_F(DialFixture, TheAngleWrapsOnceWhenLoopedAndIsClampedOtherwise) {
    struct Case {
        bool looped;
        float start, end, value, expected;
    };
    // A looped angle is shifted once by the width of the range: 181 - 360 = -179 and -190 + 360 =
    // 170.
    const Case cases[] = {
        {true, -180, 180, 181, -179}, {true, -180, 180, -190, 170}, {false, -180, 180, 181, 180},
        {true, 0, 30, 75, 30},  // one wrap to 45, then clamped
        {false, -10, 30, -40, -10},
    };
    for (const Case& c : cases) {
        dial->SetLooped(c.looped);
        dial->SetStartAngle(c.start);
        dial->SetEndAngle(c.end);
        dial->SetCurrentAngle(c.value);
        EXPECT_FLOAT_EQ(dial->CurrentAngle(), c.expected) << c.value;
    }
}

TEST_F(DialFixture, AStepAcrossTheWrapPointReportsTheStepItself) {
    dial->SetLooped(true);
    dial->SetStartAngle(-180.0f);
    dial->SetEndAngle(180.0f);
    dial->SetCurrentAngle(179.0f);
    Take();
    // The argument is a step in degrees, not a phase: 179 + 2 = 181, which wraps to -179. The
    // listener gets 2, not the jump of -358.
    dial->SetUpdateCurrentAngleByPhase(2.0f);
    EXPECT_FLOAT_EQ(dial->CurrentAngle(), -179.0f);
    EXPECT_EQ(Take(), (Strings{"started", "delta 2.000"}));
    dial->SetUpdateCurrentAngleByPhase(-3.0f);
    EXPECT_FLOAT_EQ(dial->CurrentAngle(), 178.0f);
    EXPECT_EQ(Take(), (Strings{"delta -3.000"}));

    // A direct add turns the pivot and reports the requested angle, nothing else.
    dial->SetCurrentAngle(175.0f);
    // 175 + 15 = 190 wraps to -170, and the pivot turns in the call itself, with no Step between.
    dial->AddAngleToCurrentDeltaEvent(15.0f);
    EXPECT_FLOAT_EQ(dial->CurrentAngle(), -170.0f);
    EXPECT_NEAR(PivotYaw(), -170.0f, 1e-3f);
    EXPECT_EQ(Take(), (Strings{"delta 15.000"}));
}

TEST_F(DialFixture, TheFirstFrameTurnsThePivotToTheInitialPhase) {
    EXPECT_FLOAT_EQ(dial->CurrentAngle(), 0.0f);
    dial->SetInitPhase(0.75f);
    // Phase 0.75 of 180 degrees from -90 is 45. The initial turn is silent: no start or delta is
    // reported.
    dial->SpecialInit();
    EXPECT_FLOAT_EQ(dial->CurrentAngle(), 45.0f);
    EXPECT_NEAR(PivotYaw(), 45.0f, 1e-3f);
    EXPECT_EQ(Take(), Strings{});
}

TEST_F(DialFixture, A3DDragTurnsTheGrabPointTowardsTheFinger) {
    Grab(wheel);
    // The finger 45 degrees to the right seen from above: each frame half of the remaining gap.
    const float expected[] = {22.5f, 33.75f, 39.375f};
    // A gap of 45 gives 450 degrees per second, and a frame of 0.05 seconds makes that 22.5. The
    // next gap is 22.5, so the next step is 11.25, and so on.
    for (float angle : expected) {
        Drag(wheel, {1, 0, 1});
        EXPECT_NEAR(dial->CurrentAngle(), angle, 1e-3f);
        EXPECT_NEAR(PivotYaw(), angle, 1e-3f);
    }
    // The wheel is the pivot's child at radius 1, so it must lie on the unit circle at the same
    // angle.
    const engine::Vector3 p = wheel->transform()->position();
    EXPECT_NEAR(p.x, std::sin(39.375f * engine::Mathf::Deg2Rad), 1e-4f);
    EXPECT_NEAR(p.z, std::cos(39.375f * engine::Mathf::Deg2Rad), 1e-4f);
    EXPECT_EQ(Take(), (Strings{"started", "delta 22.500", "delta 11.250", "delta 5.625"}));

    // To the left: the angle goes down again; the height of the finger does not count.
    Drag(wheel, {-1, 5, 1});
    EXPECT_LT(dial->CurrentAngle(), 39.375f);
}

TEST_F(DialFixture, AtTheEndOfAClampedRangeTheStopFiresOnceAndZeroDeltasFollow) {
    dial->SetEndAngle(30.0f);
    Grab(wheel);
    Drag(wheel, {1, 0, 0});  // 90 degrees away: step 45, clamped at 30
    EXPECT_FLOAT_EQ(dial->CurrentAngle(), 30.0f);
    EXPECT_EQ(Take(), (Strings{"started", "delta 30.000"}));
    // The dial is still held against its limit: the stop comes once, in the first frame without
    // movement, while the zero delta repeats each frame.
    Drag(wheel, {1, 0, 0}, 3);
    EXPECT_EQ(Take(), (Strings{"stopped", "delta 0.000", "delta 0.000", "delta 0.000"}));
}

TEST_F(DialFixture, AnAcceptedDirectionMakesARatchet) {
    // A negative value lets the angle only fall. Refused moves report nothing, and the limit holds
    // for the direct update of 5 below as well as for drags.
    data->SetAcceptedDirectionParam(-1.0f);
    Grab(wheel);
    Drag(wheel, {1, 0, 1}, 3);
    EXPECT_FLOAT_EQ(dial->CurrentAngle(), 0.0f);
    EXPECT_EQ(Take(), Strings{});
    Drag(wheel, {-1, 0, 1});
    EXPECT_NEAR(dial->CurrentAngle(), -22.5f, 1e-3f);
    dial->SetUpdateCurrentAngleByPhase(5.0f);
    EXPECT_NEAR(dial->CurrentAngle(), -22.5f, 1e-3f);
}

TEST_F(DialFixture, ReleasedInASnapRangeItTurnsToTheSnapAngle) {
    data->SetSnapSpeed(Constant(80.0f));  // 4 degrees a frame
    // In phase the range is 0.65 to 0.85, thus 27 to 63 degrees, and 35 lies inside. The angle
    // goes 39, 43, 45: the last step is cut from 4 to 2.
    dial->SetSnaps({Range(0.75f, 0.1f, 0.1f)});  // 45 degrees
    dial->SetCurrentAngle(35.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(dial->CurrentAngle(), 45.0f);
    EXPECT_NEAR(PivotYaw(), 45.0f, 1e-3f);
    EXPECT_EQ(Take(), (Strings{"snapStart", "started", "delta 4.000", "delta 4.000", "stopped", "delta 2.000", "snapEnd"}));
    bool inFinish = false;
    EXPECT_TRUE(dial->IsAboveSnappingPosition(inFinish));
    EXPECT_TRUE(inFinish);
}

TEST_F(DialFixture, ASetSpeedGlidesAndTheInertiaSlowsItEveryFrame) {
    data->SetInertia(Constant(20.0f));  // 1 degree per second less each frame
    // The -3 only gives the direction, which reads back as -1. Inertia is taken off before the
    // move, so the first frame already runs at 59: 59 * 0.05 = 2.95 degrees.
    dial->SetSpeedAndDirection(60.0f, -3.0f);
    EXPECT_EQ(dial->DirectionOfMovement(), -1.0f);
    float angle = 0.0f;
    for (float speed : {59.0f, 58.0f, 57.0f}) {
        Step(dt);
        angle -= speed * dt;
        EXPECT_NEAR(dial->CurrentAngle(), angle, 1e-4f);
        EXPECT_FLOAT_EQ(dial->AngularSpeedOfActionObject(), speed);
    }
    // No direction: zero steps until the speed has gone.
    dial->SetSpeedAndDirection(1.5f, 0.0f);
    Take();
    Frames(3);
    // The first frame leaves a speed of 0.5 and reports the zero step; the second uses the speed
    // up, and from then on nothing is reported.
    EXPECT_EQ(Take(), (Strings{"stopped", "delta 0.000"}));
    EXPECT_EQ(dial->AngularSpeedOfActionObject(), 0.0f);
}

// A dial facing the viewer, swiped along a line of its view-parallel input plane.
class Dial2DFixture : public DialFixture {
protected:
    Dial2DFixture() {
        // Taken off the pivot, the wheel no longer moves when the dial turns.
        wheel->transform()->SetParent(nullptr, true);
        wheel->transform()->SetPosition({0, 0, 0});
        auto* markerObject = engine::GameObject::Create("dialMarker");
        marker = markerObject->AddComponent<game::InputPlaneMarker>();
        marker->SetParallelToView(true);
        wheel->SetDefinedInputPlane(marker);
        data->SetSpeed(game::NormalizedXYCurve(1.0f, 100.0f));  // 100 degrees per second per unit
        // The hit point closes at most 0.1 units per frame on the finger, which makes the gap last
        // over several frames.
        data->SetMov2D_LineDeltaMax(0.1f);
        dial->SetEnableMovement2D(true);
        dial->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
        Take();
    }
    game::InputPlaneMarker* marker = nullptr;
};

TEST_F(Dial2DFixture, TheHitPointTrailsTheFingerAndTheDialTurnsWhileItTrails) {
    Grab(wheel);
    // Gaps 0.5, 0.4, 0.3: steps of 2.5, 2 and 1.5 degrees, not limited at the gap.
    const float expected[] = {-2.5f, -4.5f, -6.0f};
    // The gap is taken before the hit point moves: 0.5 * 100 * 0.05 = 2.5 degrees. The finger's y
    // leaves no trace in the steps.
    for (float angle : expected) {
        Drag(wheel, {0.5f, 0.3f, 0});
        EXPECT_NEAR(dial->CurrentAngle(), angle, 1e-4f);
    }
    EXPECT_NEAR(marker->ActionHitPoint()->transform()->position().x, 0.3f, 1e-5f);
    // A new grab puts the hit point back at the marker.
    wheel->FinishActionAnimation();
    Grab(wheel);
    EXPECT_NEAR(marker->ActionHitPoint()->transform()->position().x, 0.0f, 1e-6f);
}

TEST_F(Dial2DFixture, TheDirectionFollowsTheMovementTypeAndTheInversion) {
    struct Case {
        game::Movement2DTypeEnum type;
        bool invert;
        engine::Vector3 finger;
        float sign;
    };
    const Case cases[] = {
        {game::Movement2DTypeEnum::Horizontal, false, {0.5f, 0, 0}, -1.0f},
        {game::Movement2DTypeEnum::Horizontal, false, {-0.5f, 0, 0}, 1.0f},
        {game::Movement2DTypeEnum::Horizontal, true, {0.5f, 0, 0}, 1.0f},
        {game::Movement2DTypeEnum::Vertical, false, {0, 0, 0.5f}, -1.0f},
        {game::Movement2DTypeEnum::Vertical, true, {0, 0, -0.5f}, -1.0f},
    };
    for (const Case& c : cases) {
        data->SetMov2D_MovementType(c.type);
        data->SetMov2D_InvertMovement(c.invert);
        dial->SetCurrentAngle(0.0f);
        // A fresh grab returns the hit point to the marker, so every case starts with a gap of 0.5
        // and turns 2.5 degrees; only the sign differs.
        Grab(wheel);
        Drag(wheel, c.finger);
        wheel->FinishActionAnimation();
        EXPECT_NEAR(dial->CurrentAngle(), 2.5f * c.sign, 1e-4f) << int(c.type) << c.invert;
    }
}

TEST_F(Dial2DFixture, AMarkerThatDoesNotFaceTheViewTurnsNothingUntilRelease) {
    marker->SetParallelToView(false);
    // Angle 0 is phase 0.5, the centre of this trigger, so the release fires it although the drags
    // were ignored.
    dial->SetOrdinaryTriggers({Range(0.5f, 0.1f, 0.1f)});
    Grab(wheel);
    Drag(wheel, {0.5f, 0, 0}, 3);
    EXPECT_EQ(dial->CurrentAngle(), 0.0f);
    EXPECT_EQ(Take(), Strings{});
    wheel->FinishActionAnimation();
    EXPECT_EQ(Take(), Strings{"ordinary"});
}

TEST_F(DialFixture, WithoutAPivotNothingTurnsButTheReleaseTestsTheTriggers) {
    auto* bare = engine::Built([&] {
        auto* a = ObjectWith<ActionAnimatorTriggerMovableAngular>("bare");
        a->SetAnimatedActionObject(wheel);
        a->SetAnimatorData_MovableSimple(data);
        a->SetOrdinaryTriggers({Range(0.0f, 0.1f, 0.0f)});
        return a;
    });
    Record(bare);
    // Replaces the dial in the wheel's list, so the grab, drag and release reach only the bare
    // animator. It rests at phase 0, where its trigger stands.
    wheel->RecieverAnimators() = {bare};
    Step(dt);
    Grab(wheel);
    Drag(wheel, {1, 0, 1}, 2);
    wheel->FinishActionAnimation();
    EXPECT_EQ(Take(), Strings{"ordinary"});
}

}  // namespace
