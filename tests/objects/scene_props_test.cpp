// Scene props: the look towards the camera and its blends, the flight along a Bezier path, the
// position copier.

#include <gtest/gtest.h>

#include "engine/transform.h"
#include "foundation/bezier_curve.h"
#include "objects/props/follow_camera_source.h"
#include "objects/props/move_object_on_bezier_curve.h"
#include "objects/props/update_my_position.h"
#include "tests/objects/objects_fixture.h"

namespace {

class ScenePropsTest : public objects_test::ObjectsFixture {};

TEST_F(ScenePropsTest, WithoutATransitionTimeTheLookSwitchesAtOnce) {
    auto* look = engine::GameObject::Create("head")->AddComponent<game::FollowCameraSource>();
    // With no blend time the weight jumps within the call itself; no frame passes between a call
    // and its checks.
    look->TransitionDuration = 0.0f;
    Step(dt);
    EXPECT_NE(look->FollowCameraSourceTempObject.get(), nullptr);
    EXPECT_EQ(look->FollowCameraSourceTempObject->name(), "head-FollowCameraSourceTempObject");
    look->REFLNODE_StartFollowing();
    EXPECT_TRUE(look->FollowActive);
    EXPECT_EQ(look->FollowWeight, 1.0f);
    look->REFLNODE_EndFollowing();
    EXPECT_FALSE(look->FollowActive);
    EXPECT_EQ(look->FollowWeight, 0.0f);
}

TEST_F(ScenePropsTest, AFadeStartedMidwayRunsFromTheWeightReachedOverTheFullTime) {
    auto* look = engine::GameObject::Create("head")->AddComponent<game::FollowCameraSource>();
    Step(dt);
    look->REFLNODE_StartFollowing();  // 1 s
    for (int i = 0; i < 7; ++i) Step(dt);
    // The starting call already advances the fade by one frame, so seven steps make eight advances
    // of 0.05, which is 0.4.
    EXPECT_NEAR(look->FollowWeight, 0.4f, 1e-4f);
    // The way down takes the full second, although it begins at 0.4: each advance takes off 0.02,
    // so 11 of them leave 0.18.
    look->REFLNODE_EndFollowing();
    EXPECT_NEAR(look->FollowWeight, 0.4f - 0.4f * dt, 1e-4f);
    for (int i = 0; i < 10; ++i) Step(dt);
    EXPECT_NEAR(look->FollowWeight, 0.4f * (1.0f - 11 * dt), 1e-4f);
    // FollowActive stays true during the fade-out and drops once the weight has reached 0.
    EXPECT_TRUE(look->FollowActive);
    for (int i = 0; i < 10; ++i) Step(dt);
    EXPECT_EQ(look->FollowWeight, 0.0f);
    EXPECT_FALSE(look->FollowActive);
}

TEST_F(ScenePropsTest, TheFlightEndsAtThePathsEndAndHidesTheModel) {
    std::vector<engine::Ref<engine::GameObject>> points;
    // Evenly spaced points on x let the position be read as a share of the flight: 10 units in 5
    // s, or 0.1 a frame.
    for (float x : {0.0f, 5.0f, 10.0f}) {
        auto* p = engine::GameObject::Create("p");
        p->transform()->SetPosition({x, 0, 0});
        points.emplace_back(p);
    }
    auto* path = engine::GameObject::Create("path")->AddComponent<game::BezierCurve>();
    path->SetPoints(points);
    path->MeasureCurveLength();
    auto* model = engine::GameObject::Create("bird");
    model->SetActive(false);
    auto* flight = engine::GameObject::Create("flight")->AddComponent<game::MoveObjectOnBezierCurve>();
    flight->BezCurve = path;
    flight->ModelRoot = model;
    Step(dt);
    flight->REFLNODE_StartModelAnimation();
    EXPECT_TRUE(model->activeSelf());
    for (int i = 0; i < 50; ++i) Step(dt);  // half way
    EXPECT_NEAR(model->transform()->position().x, 5.1f, 0.2f);  // 2.55 s of 5
    // Starting again in mid-flight goes back to the beginning, so the model is near x 0.1 after
    // this call and not at 5.2.
    flight->REFLNODE_StartModelAnimation();  // again from the start
    EXPECT_LT(model->transform()->position().x, 0.5f);
    // The restart counts as the first advance, so 99 steps complete the 100 that 5 s need. The
    // model is then at the end and still shown; it is hidden in the frames after that.
    for (int i = 0; i < 99; ++i) Step(dt);
    EXPECT_TRUE(model->activeSelf());
    EXPECT_NEAR(model->transform()->position().x, 10.0f, 1e-3f);
    Step(dt);
    Step(dt);
    EXPECT_FALSE(model->activeSelf());
}

TEST_F(ScenePropsTest, TheCopierFollowsFromEachStartUntilStopped) {
    auto* leader = engine::GameObject::Create("leader")->transform();
    auto* copier = engine::GameObject::Create("shadow")->AddComponent<game::UpdateMyPosition>();
    copier->FollowingTransform = leader;
    leader->SetPosition({1, 2, 3});
    // Starting copies the position at once, without waiting for a frame. The restart below does
    // the same and so catches up with the move made while stopped.
    copier->REFLNODE_StartFollowing();
    EXPECT_EQ(copier->transform()->position(), engine::Vector3(1, 2, 3));
    leader->SetPosition({4, 0, 0});
    Step(dt);
    EXPECT_EQ(copier->transform()->position(), engine::Vector3(4, 0, 0));
    copier->REFLNODE_StopFollowing();
    leader->SetPosition({7, 0, 0});
    Step(dt);
    EXPECT_EQ(copier->transform()->position(), engine::Vector3(4, 0, 0));
    copier->REFLNODE_StartFollowing();
    EXPECT_EQ(copier->transform()->position(), engine::Vector3(7, 0, 0));
}

}  // namespace
