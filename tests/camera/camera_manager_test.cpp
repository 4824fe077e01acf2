/*
 * Tests the camera manager through a full rig: which view it stores, where it puts its two camera
 * men, and how drags and inertia turn the orbit. A SetNewView call records the followed objects,
 * limits and angles, and the next Step turns them into positions for the source and target points
 * that the main camera chases. Angles either start from the constraint's defaults or are carried
 * over from the previous view. The tests therefore set a view, step the runtime, and compare
 * points, up vector, yaw and pitch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/math/mathf.h"
#include "foundation/bezier_curve.h"
#include "player/camera/phase_animation_data.h"
#include "tests/camera/camera_rig_fixture.h"

namespace camera_test {
namespace {

using game::CameraTypeEnum;

TEST_F(CameraRigFixture, TheMainCameraRegistersAndChasesTheCameraMen) {
    // The fixture has already made the links checked here: the manager knows the camera, and the
    // camera chases the manager's two points. The later tests build on this.
    EXPECT_EQ(manager->CurrentPrimaryCamera(), camera);
    EXPECT_EQ(camera->CurrentSource(), manager->CameraManSource());
    EXPECT_EQ(camera->CurrentTarget(), manager->CameraManTarget());
    EXPECT_EQ(manager->CameraManSource()->name(), "CameraManSource");
    EXPECT_EQ(camera->CameraSource()->transform()->parent(), manager->transform());
    EXPECT_EQ(camera->gameObject()->tag(), "MainCamera");
    EXPECT_EQ(engine::Camera::main(), camera->CameraComponent());
}

// One row of the table below: the view to set, how the followed object is turned, the default yaw
// of the constraint, and the points and up vector expected after one step.
struct ViewCase {
    const char* name;
    CameraTypeEnum type;
    engine::Quaternion followedRotation;
    float yaw;
    engine::Vector3 expectedSource;
    engine::Vector3 expectedTarget;
    engine::Vector3 expectedUp;
};

TEST_F(CameraRigFixture, EachOrbitingViewPlacesTheCameraMen) {
    const engine::Quaternion turned = engine::Quaternion::Euler(0, 90, 0);
    const engine::Quaternion rolled = engine::Quaternion::Euler(0, 0, 90);
    // The followed object stands at (0, 0, 10) and the distance is 5. Around the target the eye
    // backs off against the looking direction; around the source the eye sits on the object and
    // the look point lies 5 ahead. World views ignore the object's turn and need yaw 90 to look
    // along +x, while local ones get there with yaw 0. A roll of 90 keeps forward as it is but
    // tips up to -x.
    const ViewCase cases[] = {
        {"around target, world", CameraTypeEnum::AroundTargetWorld, turned, 90, {-5, 0, 10}, {0, 0, 10}, {0, 1, 0}},
        {"around target, local", CameraTypeEnum::AroundTargetLocal, turned, 0, {-5, 0, 10}, {0, 0, 10}, {0, 1, 0}},
        {"around target, local rolled",
         CameraTypeEnum::AroundTargetLocal,
         rolled,
         0,
         {0, 0, 5},
         {0, 0, 10},
         {-1, 0, 0}},
        {"around source, world", CameraTypeEnum::AroundSourceWorld, turned, 90, {0, 0, 10}, {5, 0, 10}, {0, 1, 0}},
        {"around source, local", CameraTypeEnum::AroundSourceLocal, turned, 0, {0, 0, 10}, {5, 0, 10}, {0, 1, 0}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* followed = Point("followed", {0, 0, 10}, c.followedRotation);
        const bool local = c.type == CameraTypeEnum::AroundTargetLocal || c.type == CameraTypeEnum::AroundSourceLocal;
        const auto constraint = FreeConstraint(c.yaw, 0);
        if (c.type == CameraTypeEnum::AroundSourceLocal || c.type == CameraTypeEnum::AroundSourceWorld)
            manager->SetNewView_AroundSource(local, followed, constraint, true, 5.0f, 100.0f, {}, {});
        else
            manager->SetNewView_AroundTarget(local, followed, constraint, true, 5.0f, 100.0f, {}, {});
        EXPECT_EQ(manager->GetCameraData().CameraType(), c.type);
        // The setter stores the view; the step places the camera men, so the positions are read
        // after it.
        rt.Step(0.02f);
        ExpectNear(SourceMan(), c.expectedSource);
        ExpectNear(TargetMan(), c.expectedTarget);
        ExpectNear(camera->VectorUpTarget(), c.expectedUp);
        engine::DestroyImmediate(followed);
    }
}

TEST_F(CameraRigFixture, OffsetsAreDirectionsInTheFollowedObjectsAxes) {
    engine::GameObject* followed = Point("followed", {1, 0, 10}, engine::Quaternion::Euler(0, 90, 0));
    followed->transform()->SetLocalScale({2, 2, 2});
    // The offset of 1 along the object's forward axis is turned to +x and doubled by the scale, so
    // the target stands at 1 + 2 = 3. The eye is 4 behind it along world z, at 10 - 4 = 6, because
    // the view itself is a world one.
    manager->SetNewView_AroundTarget(false, followed, FreeConstraint(), true, 4.0f, 100.0f, {0, 0, 1}, {});
    rt.Step(0.02f);
    ExpectNear(TargetMan(), {3, 0, 10});
    ExpectNear(SourceMan(), {3, 0, 6});
    EXPECT_EQ(manager->CameraManTarget()->transform()->rotation(), followed->transform()->rotation());
}

TEST_F(CameraRigFixture, SourceToTargetViewsFollowTheirObjectsWithoutAngles) {
    engine::GameObject* eye = Point("eye", {0, 2, 0}, engine::Quaternion::Euler(0, 0, 90));
    engine::GameObject* look = Point("look", {0, 2, 8});
    // This view exists to leave traces: yaw 45, distance 3, offsets of 1 and a constraint. The
    // checks below show that the next view drops them all, as the points land exactly on eye and
    // look.
    manager->SetNewView_AroundTarget(false, look, FreeConstraint(45, 10), true, 3.0f, 50.0f, {1, 1, 1}, {1, 1, 1});
    manager->SetNewView_FromSourceToTargetLocal(true, eye, look);
    const game::CameraData& data = manager->GetCameraData();
    EXPECT_EQ(data.CameraType(), CameraTypeEnum::FromSourceToTargetLocal);
    EXPECT_FLOAT_EQ(data.HorizontalAngle(), 0.0f);
    EXPECT_FLOAT_EQ(data.Distance(), 1.0f);
    EXPECT_FLOAT_EQ(data.AnglePerHeight(), 1.0f);
    EXPECT_EQ(manager->CurrentCameraDataConstraint(), nullptr);
    rt.Step(0.02f);
    ExpectNear(SourceMan(), {0, 2, 0});
    ExpectNear(TargetMan(), {0, 2, 8});
    // With true as the first argument, up follows the roll of the eye object, here 90 degrees to
    // -x; with false it stays world up.
    ExpectNear(camera->VectorUpTarget(), {-1, 0, 0});
    manager->SetNewView_FromSourceToTargetLocal(false, eye, look);
    rt.Step(0.02f);
    ExpectNear(camera->VectorUpTarget(), {0, 1, 0});
}

TEST_F(CameraRigFixture, PathViewsStandAtTheAnimatorsPhaseOfThePreviousFrame) {
    auto* pathObject = engine::GameObject::Create("path");
    auto* path = pathObject->AddComponent<game::BezierCurve>();
    path->Points() = {Point("a", {0, 0, 0}), Point("b", {10, 0, 0})};
    auto data = engine::MakeAsset<game::PhaseAnimationData>("walk");
    // One second for the whole path makes a step of 0.25 advance the phase by 0.25, which is 2.5
    // units on this 10 unit line.
    data->SetAnimationTime(1.0f);

    // An earlier phase is kept: the point stands there until the animation starts.
    manager->TargetPhaseAnimationAnimator().SetAnimationPhase(0.3f);
    manager->SetNewView_AroundTarget(false, path, data, FreeConstraint(), false, 2.0f, 100.0f, {}, {});
    // Following a path clears the followed object, so just one of the two is set for the target.
    EXPECT_EQ(manager->CurrentManTargetBezzier(), path);
    EXPECT_EQ(manager->CurrentManTarget(), nullptr);
    rt.Step(0.25f);
    ExpectNear(TargetMan(), {3, 0, 0});

    manager->TargetPhaseAnimationAnimator().StartAnimation();
    rt.Step(0.25f);  // placed at phase 0, then advanced to 0.25
    ExpectNear(TargetMan(), {0, 0, 0});
    // Placed at the 0.25 reached in the previous step: the phase is used first and advanced
    // afterwards, so the point runs one step behind the animator.
    rt.Step(0.25f);
    ExpectNear(TargetMan(), {2.5f, 0, 0});
    // More steps than the path needs: the phase holds at its end and the point rests at x = 10,
    // without starting over.
    for (int i = 0; i < 6; ++i) rt.Step(0.25f);
    ExpectNear(TargetMan(), {10, 0, 0});

    // Without animation data the point stays where it is.
    manager->SetNewView_FromSourceToTargetLocal(false, path, path, data, data);
    manager->TargetPhaseAnimationAnimator().SetAnimationData(nullptr);
    // Phase 0 would put the point back at x = 0, so its staying at 10 shows that the phase is not
    // used without data.
    manager->TargetPhaseAnimationAnimator().SetAnimationPhase(0.0f);
    rt.Step(0.25f);
    ExpectNear(TargetMan(), {10, 0, 0});
}

TEST_F(CameraRigFixture, NullArgumentsLeaveThePreviousViewUntouched) {
    engine::GameObject* followed = Point("followed", {0, 0, 10});
    const auto constraint = FreeConstraint(30, 0);
    manager->SetNewView_AroundTarget(false, followed, constraint, true, 5.0f, 100.0f, {}, {});
    auto data = engine::MakeAsset<game::PhaseAnimationData>("walk");
    // Each call from here on has one null among arguments that differ from the current view, such
    // as distance 1 and a local type, so a call applied in part would show in the checks below.
    manager->SetNewView_AroundSource(true, static_cast<engine::GameObject*>(nullptr), constraint, true, 1, 1, {}, {});
    manager->SetNewView_AroundTarget(true, followed, nullptr, true, 1, 1, {}, {});
    // The cast gives the null a type and so names the overload that takes a path with its
    // animation data.
    manager->SetNewView_AroundTarget(true, static_cast<game::BezierCurve*>(nullptr), data, constraint, true, 1, 1, {},
                                     {});
    manager->SetNewView_FromSourceToTargetLocal(true, followed, static_cast<engine::GameObject*>(nullptr));
    manager->SetNewView_FromSourceToTargetLocal(true, static_cast<game::BezierCurve*>(nullptr), followed, data);
    EXPECT_EQ(manager->GetCameraData().CameraType(), CameraTypeEnum::AroundTargetWorld);
    EXPECT_FLOAT_EQ(manager->GetCameraData().Distance(), 5.0f);
    EXPECT_FLOAT_EQ(Yaw(), 30.0f);
    EXPECT_EQ(manager->CurrentManTarget(), followed);
    EXPECT_EQ(manager->CurrentCameraDataConstraint(), constraint);
}

TEST_F(CameraRigFixture, TheContinuityRuleKeepsTheLookingDirectionAcrossLocalAndWorldViews) {
    engine::GameObject* plain = Point("plain", {0, 0, 10});
    engine::GameObject* turned = Point("turned", {0, 0, 10}, engine::Quaternion::Euler(0, 90, 0));
    auto constraint = FreeConstraint();
    manager->SetNewView_AroundTarget(false, plain, FreeConstraint(120, 20), true, 5.0f, 100.0f, {}, {});
    // Passing false keeps the looking direction: world yaw 120 seen from an object turned by 90 is
    // 120 - 90 = 30. Pitch stays at 20 because the object is not tilted.
    manager->SetNewView_AroundTarget(true, turned, constraint, false, 5.0f, 100.0f, {}, {});
    EXPECT_NEAR(Yaw(), 30.0f, 1e-3f);
    EXPECT_NEAR(Pitch(), 20.0f, 1e-3f);
    rt.Step(0.02f);
    // The eye is the target minus 5 times the direction of world yaw 120 and pitch 20, so the
    // picture has not moved although the stored yaw changed from 120 to 30.
    ExpectNear(SourceMan(),
               {-5.0f * std::sin(120.0f * engine::Mathf::Deg2Rad) * std::cos(20.0f * engine::Mathf::Deg2Rad),
                5.0f * std::sin(20.0f * engine::Mathf::Deg2Rad),
                10.0f - 5.0f * std::cos(120.0f * engine::Mathf::Deg2Rad) * std::cos(20.0f * engine::Mathf::Deg2Rad)});

    // Local to local, then back to a world view.
    manager->SetNewView_AroundTarget(true, plain, constraint, false, 5.0f, 100.0f, {}, {});
    // The plain object has no turn of its own, so its local yaw equals the world yaw: 90 + 30 =
    // 120.
    EXPECT_NEAR(Yaw(), 120.0f, 1e-3f);
    manager->SetNewView_AroundTarget(false, turned, constraint, false, 5.0f, 100.0f, {}, {});
    EXPECT_NEAR(Yaw(), 120.0f, 1e-3f);

    // The carried-over angle is then pulled into the new limits: 120 - 90 = 30 lies below 40..80.
    auto narrow = FreeConstraint();
    narrow->SetAngleHorizontalMin(40.0f);
    narrow->SetAngleHorizontalMax(80.0f);
    manager->SetNewView_AroundTarget(true, turned, narrow, false, 5.0f, 100.0f, {}, {});
    EXPECT_NEAR(Yaw(), 40.0f, 1e-3f);

    // After a view that follows no object there is nothing to carry over: the defaults.
    auto* pathObject = engine::GameObject::Create("path");
    auto* path = pathObject->AddComponent<game::BezierCurve>();
    auto data = engine::MakeAsset<game::PhaseAnimationData>("walk");
    manager->SetNewView_FromSourceToTargetLocal(false, path, path, data, data);
    // The previous view followed paths, so false has no rotation to work from and the constraint's
    // defaults 15 and 5 are taken, as if true had been passed.
    manager->SetNewView_AroundTarget(true, turned, FreeConstraint(15, 5), false, 5.0f, 100.0f, {}, {});
    EXPECT_FLOAT_EQ(Yaw(), 15.0f);
    EXPECT_FLOAT_EQ(Pitch(), 5.0f);
}

TEST_F(CameraRigFixture, TransitionTypesAndOutOfRangeKinds) {
    engine::GameObject* from = Point("from", {0, 0, 0}, engine::Quaternion::Euler(10, 40, 0));
    engine::GameObject* to = Point("to", {0, 0, 0}, engine::Quaternion::Euler(5, 100, 0));
    manager->SetNewView_AroundTarget(true, from, FreeConstraint(50, 20), true, 1.0f, 100.0f, {}, {});
    struct Case {
        CameraTypeEnum to;
        float yaw, pitch;
    };
    // The old object adds its angles and a local new one subtracts its own: 40 + 50 - 100 = -10,
    // stored as 350, with pitch 10 + 20 - 5 = 25. A world view takes the plain sums 90 and 30. A
    // type outside the enum leaves the current 50 and 20 as they are.
    const Case cases[] = {
        {CameraTypeEnum::AroundTargetLocal, 40 + 50 - 100 + 360, 10 + 20 - 5},
        {CameraTypeEnum::AroundTargetWorld, 40 + 50, 10 + 20},
        {static_cast<CameraTypeEnum>(9), 50, 20},
    };
    for (const Case& c : cases) {
        // The outputs start at -1 and the passed defaults are 1 and 2, so neither an unwritten
        // output nor a wrongly used default can match a row.
        float h = -1, v = -1;
        manager->CreateTransitioningHorizontalVerticalAngle(h, v, 1, 2, CameraTypeEnum::AroundTargetLocal, c.to, to);
        EXPECT_NEAR(h, c.yaw, 1e-3f);
        EXPECT_NEAR(v, c.pitch, 1e-3f);
    }
    float h = -1, v = -1;
    // Without a new object to convert to, the passed defaults 7 and 8 come back.
    manager->CreateTransitioningHorizontalVerticalAngle(h, v, 7, 8, CameraTypeEnum::AroundTargetLocal,
                                                        CameraTypeEnum::AroundTargetLocal, nullptr);
    EXPECT_FLOAT_EQ(h, 7.0f);
    EXPECT_FLOAT_EQ(v, 8.0f);
}

TEST_F(CameraRigFixture, DraggingTurnsTheOrbitByAnglePerScreenHeight) {
    engine::GameObject* followed = Point("followed", {0, 0, 10});
    manager->SetNewView_AroundTarget(false, followed, FreeConstraint(0, 10), true, 5.0f, 100.0f, {}, {});
    // One step of 54 px is 54 / 1080 * 100 = 5 degrees of yaw, and 27 px is 2.5 of pitch. Dragging
    // up lowers the pitch here: 10 - 2 * 2.5 = 5.
    Drag(54.0f, 27.0f, 2);
    ASSERT_TRUE(actions->RotatingCamera());
    // Two steps of 54 px right and 27 px up on a 1080 px screen height at 100 degrees per height.
    EXPECT_NEAR(Yaw(), 10.0f, 1e-3f);
    EXPECT_NEAR(Pitch(), 5.0f, 1e-3f);
    ExpectNear(manager->CameraMovementTrend(), {54, 27, 0});

    manager->SetNewView_AroundSource(false, followed, FreeConstraint(0, 10), true, 5.0f, 100.0f, {}, {});
    // Around the source the same drag counts the other way: yaw 0 - 5 is stored as 355 and pitch
    // rises to 12.5. The trend is kept with the sign already turned.
    Drag(54.0f, 27.0f, 1);
    EXPECT_NEAR(Yaw(), 355.0f, 1e-3f);
    EXPECT_NEAR(Pitch(), 12.5f, 1e-3f);
    ExpectNear(manager->CameraMovementTrend(), {-54, -27, 0});
}

TEST_F(CameraRigFixture, ReleasedDragGlidesOnUntilTheTrendDecaysAndAStageEntryStopsIt) {
    engine::GameObject* followed = Point("followed", {0, 0, 10});
    auto constraint = FreeConstraint();
    // The glide slows by 540 px/s whatever the trend's length.
    constraint->SetCameraMovementInertia(
        game::NormalizedXYCurve(engine::AnimationCurve::Constant(0, 1, 1), 1.0f, 540.0f));
    manager->SetNewView_AroundTarget(false, followed, constraint, true, 5.0f, 100.0f, {}, {});
    // 108 px is a tenth of the screen height, so 10 of the 100 degrees; this last movement is also
    // the trend the glide starts from.
    Drag(108.0f, 0.0f, 1);
    EXPECT_NEAR(Yaw(), 10.0f, 1e-3f);
    pointer.ReleaseButton(0);
    // The trend is lowered before it turns the camera, so this step adds 54 / 1080 * 100 = 5
    // degrees and not 10. In the next step it reaches 0 first and adds nothing.
    rt.Step(0.1f);  // trend 108 -> 54: 5 more degrees
    EXPECT_FALSE(actions->RotatingCamera());
    EXPECT_NEAR(Yaw(), 15.0f, 1e-3f);
    rt.Step(0.1f);  // 54 -> 0
    EXPECT_NEAR(Yaw(), 15.0f, 1e-3f);
    ExpectNear(manager->CameraMovementTrend(), {0, 0, 0});

    Drag(108.0f, 0.0f, 1);
    pointer.ReleaseButton(0);
    // Without this event the released drag would glide by 5 degrees in the next step, as above.
    // Entering a stage must drop the trend.
    stages->NewStageEnter.Raise(nullptr, nullptr);
    const float before = Yaw();
    rt.Step(0.1f);
    EXPECT_FLOAT_EQ(Yaw(), before);
}

TEST_F(CameraRigFixture, ViewsWithoutConstraintNeverGlideAndAZeroScreenNeverTurns) {
    engine::GameObject* eye = Point("eye", {0, 0, 0});
    manager->SetNewView_FromSourceToTargetLocal(false, eye, eye);
    // A trend is forced in because this view has no constraint, and so no inertia curve to slow it
    // by. It must stay at 100 rather than decay.
    manager->SetCameraMovementTrend({100, 0, 0});
    rt.Step(0.1f);
    ExpectNear(manager->CameraMovementTrend(), {100, 0, 0});

    engine::GameObject* followed = Point("followed", {0, 0, 10});
    manager->SetNewView_AroundTarget(false, followed, FreeConstraint(), true, 5.0f, 100.0f, {}, {});
    // Drag steps are divided by the screen height, so a height of 0 must give no turn at all, not
    // an infinite or NaN yaw that would stay in the stored angles.
    engine::Device::Current().screenHeight = 0;
    Drag(100.0f, 100.0f, 2);
    EXPECT_TRUE(std::isfinite(Yaw()));
    EXPECT_FLOAT_EQ(Yaw(), 0.0f);
    EXPECT_FLOAT_EQ(Pitch(), 0.0f);
}

TEST_F(CameraRigFixture, TheCameraMovesAfterAllObjectMotionOfTheFrame) {
    struct Mover : engine::Script {
        // Moves the followed object by one unit in the Update of each frame, so a lag of one frame
        // would show as an error of exactly 1.
        void Update() override { transform()->Translate({1, 0, 0}, engine::Space::World); }
    };
    engine::GameObject* followed = Point("followed", {0, 0, 10});
    followed->AddComponent<Mover>();
    manager->SetNewView_AroundTarget(false, followed, FreeConstraint(), true, 5.0f, 100.0f, {}, {});
    camera->InstantTransition();
    for (int i = 1; i <= 3; ++i) {
        rt.Step(0.02f);
        // After step i the target point must already be at x = i. If the camera men were placed
        // before the scripts ran, it would still be at i - 1.
        ExpectNear(TargetMan(), {static_cast<float>(i), 0, 10});
    }
}

}  // namespace
}  // namespace camera_test
