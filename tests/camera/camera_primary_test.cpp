/*
 * Drives the camera through a scripted scene and checks where it ends up after frames of a known
 * length. The camera manager holds two "men", the places the view asks for, and the camera holds
 * two chasing points that move towards them. Most movement tests set a view, call Step with a
 * chosen time and compare the points with distances worked out by hand. Blends and fades run
 * across several steps, so the number of steps before each check matters. Light, field of view and
 * overlay order take effect within the call and are checked without a step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/math/mathf.h"
#include "engine/rendering/light.h"
#include "frontend/menus/pause_menu_manager.h"
#include "player/camera/camera_secondary.h"
#include "player/camera/camera_speed_data.h"
#include "progress/stages/stage_light_data.h"
#include "tests/camera/camera_rig_fixture.h"

namespace camera_test {
namespace {

// Each follow curve is given by its last key: speed rises in a line from zero to (maxX, maxY),
// where x is the distance left and y the units per second, and stays at maxY beyond maxX. A maxY
// of 0 therefore stops that point. The up speed is in degrees per second.
std::shared_ptr<game::CameraSpeedData> Speeds(float sourceMaxX, float sourceMaxY, float targetMaxX, float targetMaxY,
                                              float up) {
    auto s = engine::MakeAsset<game::CameraSpeedData>("speeds");
    s->SetSourceFollowSpeed(game::NormalizedXYCurve(sourceMaxX, sourceMaxY));
    s->SetTargetFollowSpeed(game::NormalizedXYCurve(targetMaxX, targetMaxY));
    s->SetVectorUpFollowSpeed(up);
    return s;
}

// Starts each test with work left to do: the men stand at z 3 and z 13 while the chasing points
// are still at the origin, 3 and 13 units behind. Tests that want a rig already in place call
// InstantTransition first.
class CameraPrimaryTest : public CameraRigFixture {
protected:
    void SetUp() override {
        CameraRigFixture::SetUp();
        eye = Point("eye", {0, 0, 3});
        look = Point("look", {0, 0, 13});
        manager->SetNewView_FromSourceToTargetLocal(false, eye, look);
    }
    engine::GameObject* eye = nullptr;
    engine::GameObject* look = nullptr;
};

TEST_F(CameraPrimaryTest, DefaultChaseMovesOneUnitPerSecondAndEndsExactlyOnTheCameraMan) {
    rt.Step(0.25f);
    ExpectNear(ChasingSource(), {0, 0, 0.25f});
    ExpectNear(ChasingTarget(), {0, 0, 0.25f});
    ExpectNear(camera->transform()->position(), ChasingSource());
    // The source man follows the moved object without a new view being set. The last checks use
    // exact equality because the point must take the man's position itself and then stay there,
    // not swing past it.
    eye->transform()->SetPosition({0, 0, 0.3f});
    rt.Step(0.25f);  // 0.05 left, less than a step: lands on the man
    EXPECT_EQ(ChasingSource(), SourceMan());
    rt.Step(0.25f);
    EXPECT_EQ(ChasingSource(), SourceMan());
}

TEST_F(CameraPrimaryTest, SpeedCurvesSetTheSpeedByTheRemainingDistance) {
    // Source speed = 2 x distance (line to (10, 20)); target speed = 0.5 x distance up to 10 units,
    // then held at 5 (line to (10, 5), constant beyond its last key).
    camera->SetCameraSpeedData(Speeds(10, 20, 10, 5, 90));
    // The source is 3 units away, so it moves at 6 per second and covers 1.5 in 0.25 s. The target
    // is 13 away, beyond the last key at 10, so it moves at 5 per second and covers 1.25.
    rt.Step(0.25f);
    ExpectNear(ChasingSource(), {0, 0, 1.5f});
    ExpectNear(ChasingTarget(), {0, 0, 1.25f});
    rt.Step(0.25f);  // 11.75 left: still the held 5 per second
    ExpectNear(ChasingTarget(), {0, 0, 2.5f});
}

TEST_F(CameraPrimaryTest, InstantTransitionPutsThePointsOnTheMenAndTheCameraLooksAlongThem) {
    // A sideways up vector is put in first, so the check below proves that the transition resets
    // it as well as the two points.
    camera->SetVectorUpCurrent({1, 0, 0});
    camera->InstantTransition();
    EXPECT_EQ(ChasingSource(), SourceMan());
    EXPECT_EQ(ChasingTarget(), TargetMan());
    ExpectNear(camera->VectorUpCurrent(), camera->VectorUpTarget());
    // The camera's own transform is read after a frame has run. With the points at z 3 and z 13 it
    // must sit on the first and look along positive z.
    rt.Step(0.02f);
    ExpectNear(camera->transform()->position(), {0, 0, 3});
    ExpectNear(camera->transform()->forward(), {0, 0, 1});
    ExpectNear(camera->transform()->up(), {0, 1, 0});
}

TEST_F(CameraPrimaryTest, TheUpVectorTurnsAtALimitedSpeed) {
    camera->InstantTransition();
    // Rolling the eye by 90 degrees gives the up vector a long way to turn, so the speed limit,
    // not the goal, decides where each step ends.
    eye->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));
    manager->SetNewView_FromSourceToTargetLocal(true, eye, look);
    rt.Step(1.0f / 3.0f);  // 45 degrees per second by default: 15 degrees
    EXPECT_NEAR(engine::Vector3::Angle(camera->VectorUpCurrent(), {0, 1, 0}), 15.0f, 1e-2f);
    EXPECT_NEAR(camera->VectorUpCurrent().Magnitude(), 1.0f, 1e-5f);
    // At 90 degrees per second a third of a second adds 30 degrees to the 15 already turned, which
    // makes 45.
    camera->SetCameraSpeedData(Speeds(1, 1, 1, 1, 90));
    rt.Step(1.0f / 3.0f);
    EXPECT_NEAR(engine::Vector3::Angle(camera->VectorUpCurrent(), {0, 1, 0}), 45.0f, 1e-2f);
}

// The blend writes into a temporary asset, so the one in force differs from both start and end
// until the blend is over. After that the end asset itself is in force, not a copy with equal
// values.
TEST_F(CameraPrimaryTest, SpeedBlendMovesTheMaximaAndPutsTheEndAssetInForce) {
    const auto start = Speeds(2, 4, 6, 8, 10);
    const auto end = Speeds(4, 8, 12, 16, 30);
    camera->StartCameraSpeedTransition(2.0f, engine::AnimationCurve::LinearZeroToOne(), start, end);
    EXPECT_TRUE(camera->TransitionInProgress);
    // Four frames of 0.25 s reach 1 s of the 2 s blend. A linear curve is then halfway, so each
    // value is the mean of its ends, such as 3 between 2 and 4, or 20 between 10 and 30.
    for (int i = 0; i < 4; ++i) rt.Step(0.25f);
    const game::CameraSpeedData* blended = camera->GetCameraSpeedData().get();
    ASSERT_EQ(blended, camera->TempSpeedData.get());
    EXPECT_NEAR(blended->SourceFollowSpeed().Max_X(), 3.0f, 1e-4f);
    EXPECT_NEAR(blended->SourceFollowSpeed().Max_Y(), 6.0f, 1e-4f);
    EXPECT_NEAR(blended->TargetFollowSpeed().Max_X(), 9.0f, 1e-4f);
    EXPECT_NEAR(blended->TargetFollowSpeed().Max_Y(), 12.0f, 1e-4f);
    EXPECT_NEAR(blended->VectorUpFollowSpeed(), 20.0f, 1e-4f);
    for (int i = 0; i < 4; ++i) rt.Step(0.25f);
    EXPECT_EQ(camera->GetCameraSpeedData(), end);
    EXPECT_FALSE(camera->TransitionInProgress);
    EXPECT_EQ(camera->TransitionDataFinal, nullptr);
}

TEST_F(CameraPrimaryTest, ABlendWithoutALengthOrAnAssetAppliesTheEndAtOnce) {
    const auto start = Speeds(2, 4, 6, 8, 10);
    const auto end = Speeds(4, 8, 12, 16, 30);
    for (float time : {0.0f, -1.0f}) {
        // Clearing the asset before each pass keeps the end asset of the previous pass from
        // satisfying the check.
        camera->SetCameraSpeedData(nullptr);
        camera->StartCameraSpeedTransition(time, engine::AnimationCurve::LinearZeroToOne(), start, end);
        EXPECT_FALSE(camera->TransitionInProgress) << time;
        EXPECT_EQ(camera->GetCameraSpeedData(), end);
    }
    camera->StartCameraSpeedTransition(1.0f, engine::AnimationCurve::LinearZeroToOne(), nullptr, end);
    EXPECT_EQ(camera->GetCameraSpeedData(), end);
    // The end is applied even when it is null, which leaves the camera with no speed asset.
    camera->StartCameraSpeedTransition(1.0f, engine::AnimationCurve::LinearZeroToOne(), start, nullptr);
    EXPECT_EQ(camera->GetCameraSpeedData(), nullptr);
}

TEST_F(CameraPrimaryTest, AnAtOnceChangeEndsARunningBlend) {
    const auto start = Speeds(2, 4, 6, 8, 10);
    const auto end = Speeds(4, 8, 12, 16, 30);
    const auto later = Speeds(1, 1, 1, 1, 1);
    struct Case {
        const char* what;
        float time;
        std::shared_ptr<game::CameraSpeedData> from;
    } cases[] = {{"no length", 0.0f, start}, {"no start asset", 1.0f, nullptr}};
    for (const Case& c : cases) {
        camera->StartCameraSpeedTransition(2.0f, engine::AnimationCurve::LinearZeroToOne(), start, end);
        rt.Step(0.5f);
        camera->StartCameraSpeedTransition(c.time, engine::AnimationCurve::LinearZeroToOne(), c.from, later);
        EXPECT_FALSE(camera->TransitionInProgress) << c.what;
        // Eight frames of 0.5 s last 4 s, well past the 2 s of the first blend. If that blend were
        // still running, it would put its own end asset in force over the later one.
        for (int i = 0; i < 8; ++i) rt.Step(0.5f);
        EXPECT_EQ(camera->GetCameraSpeedData(), later) << c.what;
    }
}

TEST_F(CameraPrimaryTest, FadeBlendsTheOverlayColourAndHidesANearlyClearOverlay) {
    // A frame of no time lets the camera update its overlay without moving anything on.
    rt.Step(0.0f);
    ASSERT_NE(camera->FadeImage(), nullptr);
    EXPECT_FALSE(camera->FadeImage()->enabled());
    EXPECT_EQ(camera->fadeCanvas()->sortingOrder(), 10);
    camera->StartCameraFading({0, 0, 0, 1}, 1.0f, engine::AnimationCurve::LinearZeroToOne(), 12);
    EXPECT_EQ(camera->fadeCanvas()->sortingOrder(), 12);
    // The routine steps after the frame updates: each frame takes the colour at the time reached
    // before it, and the overlay shows it in the next frame's update.
    for (int i = 0; i < 3; ++i) rt.Step(0.25f);
    EXPECT_NEAR(camera->CurrentFadingColor.a, 0.5f, 1e-5f);
    // The colour has already moved on to 0.75 by the end of this frame, but the overlay was
    // updated earlier in it and still shows 0.5.
    rt.Step(0.25f);
    EXPECT_TRUE(camera->FadeImage()->enabled());
    EXPECT_NEAR(camera->FadeImage()->color().a, 0.5f, 1e-5f);
    for (int i = 0; i < 3; ++i) rt.Step(0.25f);
    EXPECT_EQ(camera->CurrentFadingColor, engine::Color(0, 0, 0, 1));

    // A new fade starts from the colour reached; duration 0 sets it at once.
    camera->StartCameraFading({1, 0, 0, 0.005f}, 0.0f, engine::AnimationCurve::LinearZeroToOne(), 3);
    // An alpha of 0.005 is kept exactly as the current colour. Only the image is switched off, and
    // that happens in the next frame's update.
    EXPECT_EQ(camera->CurrentFadingColor, engine::Color(1, 0, 0, 0.005f));
    rt.Step(0.02f);
    EXPECT_FALSE(camera->FadeImage()->enabled());
}

TEST_F(CameraPrimaryTest, PushEffectsMoveTheEyePointForTheirTimeThenSwitchOff) {
    camera->InstantTransition();
    camera->SetCameraSpeedData(Speeds(1, 0, 1, 0, 0));  // no chase: only the effects move the points
    // Half a second at 2 units per second: the first frame of 0.25 s lifts the eye by 0.5. The
    // second reaches the time limit and switches the effect off without a further move.
    camera->CameraHeadBob(0.5f, 2.0f);
    rt.Step(0.25f);
    ExpectNear(ChasingSource(), {0, 0.5f, 3});
    rt.Step(0.25f);  // the time is reached: off, nothing moves
    ExpectNear(ChasingSource(), {0, 0.5f, 3});
    EXPECT_FALSE(camera->HeadBobEffectEnabled);
    EXPECT_FLOAT_EQ(camera->speedHeadBobEffect, 0.0f);

    camera->CameraZoomOutEffect(1.0f, 4.0f);
    rt.Step(0.25f);  // backs away from the look-at point along the line between the points
    // At 4 units per second a frame of 0.25 s covers one unit, so the expected place is the old
    // one plus the unit vector pointing from the look-at point to the eye.
    const engine::Vector3 away = (engine::Vector3{0, 0.5f, 3} - engine::Vector3{0, 0, 13}).Normalized();
    ExpectNear(ChasingSource(), engine::Vector3{0, 0.5f, 3} + away);
}

// The direction of a jolt is not predicted, only its length is bounded, hence the repeats. No
// frame runs in between, so the chase cannot add to the distance. A size of zero must leave the
// point exactly where it was.
TEST_F(CameraPrimaryTest, NudgesJoltThePointsWithinTheSize) {
    camera->InstantTransition();
    for (int i = 0; i < 20; ++i) {
        const engine::Vector3 before = ChasingSource();
        camera->CameraNudge_SphericalSource(0.5f);
        EXPECT_LE(engine::Vector3::Distance(before, ChasingSource()), 0.5f + 1e-5f);
        const engine::Vector3 targetBefore = ChasingTarget();
        camera->CameraNudge_SphericalTarget(0.0f);
        EXPECT_EQ(ChasingTarget(), targetBefore);
    }
}

TEST_F(CameraPrimaryTest, FieldOfViewAndCameraParamsReachThePresentSecondaryCameras) {
    auto* specialObject = engine::GameObject::Create("special");
    specialObject->AddComponent<engine::Camera>();
    auto* special = specialObject->AddComponent<game::CameraSecondary>();
    // A secondary camera starts switched off and renders only after it is turned on by name below.
    EXPECT_FALSE(special->CameraComponent()->enabled());
    camera->SetCameraForSpecialObjects(special);

    camera->Effect_FieldOfView_SetParameters(42.0f);
    float fov = 0.0f;
    camera->Effect_FieldOfView_GetParameters(fov);
    EXPECT_FLOAT_EQ(fov, 42.0f);
    EXPECT_FLOAT_EQ(special->CameraComponent()->fieldOfView(), 42.0f);

    // Each camera gets its own culling mask: 0x3 goes to the main camera and 0x4 to the special
    // one.
    camera->SetCamerasParams(engine::CameraClearFlags::SolidColor, {1, 0, 0, 1}, 0x3u, 0x4u, 0x8u);
    EXPECT_EQ(camera->CameraComponent()->clearFlags(), engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->CameraComponent()->cullingMask(), 0x3u);
    EXPECT_EQ(special->CameraComponent()->cullingMask(), 0x4u);

    camera->TurnCameraForSpecialObjectsOn();
    EXPECT_TRUE(special->CameraComponent()->enabled());
    camera->TurnCameraForSpecialObjectsOff();
    EXPECT_FALSE(special->CameraComponent()->enabled());
    // Missing secondary cameras are skipped.
    camera->TurnCameraForTimeShiftedObjectsOn();
    camera->TurnCameraForInventoryBckOn();
}

TEST_F(CameraPrimaryTest, LightDataGoesIntoTheCameraLightAndBack) {
    auto* light = camera->gameObject()->AddComponent<engine::Light>();
    camera->SetCameraLight(light);
    game::StageLightData data;
    data.SetRange(3.0f);
    data.SetColor({0.5f, 0.25f, 1, 1});
    data.SetIntensity(2.0f);
    data.SetBounceIntensity(0.5f);
    camera->ApplyLightData(&data);
    EXPECT_FLOAT_EQ(light->range(), 3.0f);
    EXPECT_EQ(light->color(), engine::Color(0.5f, 0.25f, 1, 1));
    EXPECT_FLOAT_EQ(light->intensity(), 2.0f);
    EXPECT_FLOAT_EQ(light->bounceIntensity(), 0.5f);
    // Only the intensity is changed on the light, so reading back 4 together with the old range of
    // 3 shows that the values come from the light and not from the data applied before.
    light->SetIntensity(4.0f);
    game::StageLightData back;
    camera->FillLightDataFromCameraLight(&back);
    EXPECT_FLOAT_EQ(back.Intensity(), 4.0f);
    EXPECT_FLOAT_EQ(back.Range(), 3.0f);
    // Null is accepted in both directions.
    camera->ApplyLightData(nullptr);
    camera->FillLightDataFromCameraLight(nullptr);
}

// The shared rig has no pause menu, so this test builds a smaller scene. Opening the menu lowers
// the overlay from 7 to 4 and stores the 7, and closing puts it back. No frame is run, so the
// event alone must do it.
TEST(CameraPrimaryPauseMenu, OpeningAndClosingRestoresTheOverlayOrder) {
    engine::Runtime rt;
    auto* pause = engine::GameObject::Create("Pause")->AddComponent<game::PauseMenuManager>();
    engine::GameObject::Create("CameraManager")->AddComponent<game::CameraManager>();
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    auto* camera = cameraObject->AddComponent<game::CameraPrimary>();
    camera->StartCameraFading({0, 0, 0, 1}, 1.0f, engine::AnimationCurve::LinearZeroToOne(), 7);
    pause->PauseMenuChangedEvent.Raise(true);
    EXPECT_EQ(camera->fadeCanvas()->sortingOrder(), 4);
    EXPECT_EQ(camera->FadeCanvasSortOrderbackup, 7);
    pause->PauseMenuChangedEvent.Raise(false);
    EXPECT_EQ(camera->fadeCanvas()->sortingOrder(), 7);
}

}  // namespace
}  // namespace camera_test

namespace camera_test {
namespace {

// Adds a stage graph for EnterStage to fill, because the smoothing flags tested here are read from
// the entered stage.
class CameraPrimaryOnStages : public CameraRigFixture {
protected:
    std::shared_ptr<game::StagesGraph> graph = engine::MakeAsset<game::StagesGraph>("graph");
};

TEST_F(CameraPrimaryOnStages, NoSmoothingPutsThatChasingPointOnItsManEveryFrame) {
    auto stage = EnterStage(graph, "Hall", {0, 0, 20});
    ASSERT_EQ(stages->CurrentStageControl()->ControledStage(), stage);
    stage->NoSmoothingSource = true;
    camera->SetCameraSpeedData(nullptr);
    for (int i = 0; i < 3; ++i) {
        rt.Step(0.1f);
        EXPECT_EQ(ChasingSource(), SourceMan());
        // With the default chase of one unit per second, three frames of 0.1 s bring the target
        // only 0.3 units nearer, so it is still far behind while the source is already on its man.
        EXPECT_GT(engine::Vector3::Distance(ChasingTarget(), TargetMan()), 1.0f);
    }
    stage->NoSmoothingTarget = true;
    rt.Step(0.1f);
    EXPECT_EQ(ChasingTarget(), TargetMan());
}

}  // namespace
}  // namespace camera_test
