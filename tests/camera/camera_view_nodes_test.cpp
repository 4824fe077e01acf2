/*
 * Runs the camera logic nodes against a live camera manager and checks which output they follow
 * and what they leave on the camera. Most tests take a node from Entry(), set its options and call
 * Run(), which gives the name of the output followed; an empty name means the node is still
 * running. Nodes with a duration then need Step() calls, whose seconds move their blends on. The
 * shared view starts at yaw 40 and pitch 20, with pitch limited to 10..30, and many expected
 * values follow from these numbers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/box_collider.h"
#include "foundation/identifiable_component.h"
#include "player/camera/camera_secondary.h"
#include "player/camera/camera_speed_data.h"
#include "player/camera/logic_nodes/angle_options_logic_node.h"
#include "player/camera/logic_nodes/camera_fov_set_logic_node.h"
#include "player/camera/logic_nodes/camera_in_bounds_logic_node.h"
#include "player/camera/logic_nodes/camera_phase_animator_logic_node.h"
#include "player/camera/logic_nodes/camera_plain_logic_node.h"
#include "player/camera/logic_nodes/check_camera_angles_logic_node.h"
#include "player/camera/logic_nodes/instant_transition_logic_node.h"
#include "player/camera/logic_nodes/set_camera_speed_data_logic_node.h"
#include "player/camera/logic_nodes/stop_rotating_camera_logic_node.h"
#include "player/camera/logic_nodes/waiting_for_camera_angle_logic_node.h"
#include "player/camera/phase_animation_data.h"
#include "progress/inventory/inventory_manager.h"
#include "tests/camera/camera_node_fixture.h"

namespace camera_test {
namespace {

using game::NodeSlotEnum;

// The target curve gets twice the source limits, so mixing up the two curves shows in the results.
// Speeds(4, 8, 30) gives source limits 4 and 8, target limits 8 and 16, and an up speed of 30.
std::shared_ptr<game::CameraSpeedData> Speeds(float maxX, float maxY, float up) {
    auto s = engine::MakeAsset<game::CameraSpeedData>("speeds");
    s->SetSourceFollowSpeed(game::NormalizedXYCurve(maxX, maxY));
    s->SetTargetFollowSpeed(game::NormalizedXYCurve(maxX * 2, maxY * 2));
    s->SetVectorUpFollowSpeed(up);
    return s;
}

class CameraViewNodes : public CameraNodeFixture {
protected:
    // The pitch limits go into the constraint before the view is built from it, so the view starts
    // out under them. Yaw 40 and pitch 20 come from FreeConstraint(40, 20), and the angle tests
    // below depend on both.
    void SetUp() override {
        followed = Point("followed", {0, 0, 10});
        constraint = FreeConstraint(40, 20);
        constraint->SetAngleVerticalMin(10.0f);
        constraint->SetAngleVerticalMax(30.0f);
        manager->SetNewView_AroundTarget(false, followed, constraint, true, 5.0f, 100.0f, {}, {});
    }
    float Yaw() const { return manager->GetCameraData().HorizontalAngle(); }
    float Pitch() const { return manager->GetCameraData().VerticalAngle(); }

    engine::GameObject* followed = nullptr;
    std::shared_ptr<game::CameraDataConstrain> constraint;
};

// An angle the constraint refuses leaves the current one as it was; it is not moved to the nearest
// limit.
TEST_F(CameraViewNodes, AngleOptionsSetOnlyAllowedAnglesAndPutFinalSpeedsInForce) {
    auto node = Entry<game::AngleOptionsLogicNode>();
    // Speeds are put in force first so that the null expected below can only come from the node
    // replacing them.
    camera->SetCameraSpeedData(Speeds(1, 1, 1));
    EXPECT_EQ(Run(), "O1");  // the defaults: yaw 0, which the constraint allows
    EXPECT_FLOAT_EQ(Yaw(), 0.0f);
    EXPECT_EQ(camera->GetCameraSpeedData(), nullptr);  // no stage: no final speeds
    EXPECT_FALSE(camera->TransitionInProgress);

    node->SetDirection(game::AngleOptionsLogicNode::DirectionOption::Both);
    node->SetHorizontalAngle(75.0f);
    // With 50 refused, pitch stays at its starting 20. Clamping to the range would have given 30.
    // The yaw of the same run is still applied, so the two angles are judged separately.
    node->SetVerticalAngle(50.0f);  // outside 10..30
    Run();
    EXPECT_FLOAT_EQ(Yaw(), 75.0f);
    EXPECT_FLOAT_EQ(Pitch(), 20.0f);
    // With the direction set to Vertical the node ignores its horizontal angle: 5 is stored, yet
    // yaw keeps the 75 from the run before.
    node->SetDirection(game::AngleOptionsLogicNode::DirectionOption::Vertical);
    node->SetVerticalAngle(25.0f);
    node->SetHorizontalAngle(5.0f);
    Run();
    EXPECT_FLOAT_EQ(Pitch(), 25.0f);
    EXPECT_FLOAT_EQ(Yaw(), 75.0f);
    // The setter raises a negative angle to 0; it does not wrap it round to 356.
    node->SetHorizontalAngle(-4.0f);
    EXPECT_FLOAT_EQ(node->HorizontalAngle(), 0.0f);
}

// The node leaves the camera alone, so all cases are judged against the same yaw 40 and pitch 20.
TEST_F(CameraViewNodes, CheckCameraAnglesTestsAPlainInterval) {
    auto node = Entry<game::CheckCameraAnglesLogicNode>();
    struct Case {
        game::CheckCameraAnglesLogicNode::DirectionOption direction;
        float min, max;
        const char* expected;
    };
    using D = game::CheckCameraAnglesLogicNode::DirectionOption;
    // Both ends of the interval count: 40..40 holds for yaw 40, and 10..20 holds for pitch 20. For
    // 350..10 no angle can be at least 350 and at most 10 at once. A direction outside the enum
    // takes O2 even with the widest range.
    const Case cases[] = {
        {D::Horizontal, 40, 40, "O1"}, {D::Horizontal, 41, 50, "O2"}, {D::Vertical, 10, 20, "O1"},
        {D::Vertical, 350, 10, "O2"},  // a range across 0 never holds
        {static_cast<D>(5), 0, 359, "O2"},
    };
    for (const Case& c : cases) {
        node->SetDirection(c.direction);
        node->SetMaxAngle(c.max);
        node->SetMinAngle(c.min);
        // The bounds are streamed into the failure message because the loop would otherwise not
        // tell which case failed.
        EXPECT_EQ(Run(), c.expected) << c.min << ".." << c.max;
    }
}

// The angle is tested in the update and not at the start, so even a view already in range needs
// one step before the output is followed. Until then the player's controls stay blocked.
TEST_F(CameraViewNodes, WaitingForCameraAngleBreaksInItsFirstUpdateAndRestoresControls) {
    auto node = Entry<game::WaitingForCameraAngleLogicNode>();
    // Yaw 40 lies in 30..50 while pitch 20 does not, so this range also shows that the node
    // watches the horizontal angle by default.
    node->SetAngleMax(50.0f);
    node->SetAngleMin(30.0f);
    // With a duration this long, an end after a single 0.02 step must come from the break
    // condition and not from time running out.
    EXPECT_FLOAT_EQ(node->NodeDuration(), 99999.0f);
    Run();
    EXPECT_EQ(Followed(), "");
    // Four separate controls are held while the node waits: stage transitions, clicks in the
    // stage, action objects and the inventory. Each has to be given back on finish, or the player
    // would stay locked out of it.
    EXPECT_FALSE(rig.stages->CanTransitionStage());
    EXPECT_FALSE(rig.stages->CanUseInputClicksInStage());
    EXPECT_FALSE(rig.actions->CanManipulateActionObject());
    EXPECT_FALSE(game::InventoryManager::Instance()->CanShowAndUseItem());
    Step(0.02f);
    EXPECT_EQ(Followed(), "O1");
    EXPECT_TRUE(rig.stages->CanTransitionStage());
    EXPECT_TRUE(rig.stages->CanUseInputClicksInStage());
    EXPECT_TRUE(rig.actions->CanManipulateActionObject());
    EXPECT_TRUE(game::InventoryManager::Instance()->CanShowAndUseItem());
    EXPECT_TRUE(handler->LogicOrdersList().empty());
    // The break flag is cleared once the node is done, so the same node can wait again in the
    // second half of this test.
    EXPECT_FALSE(node->BreakDurationCondition());

    // Outside the range it waits.
    node->SetAngleMin(60.0f);
    node->SetAngleMax(70.0f);
    Run();
    Step(0.02f);
    Step(0.02f);
    EXPECT_EQ(Followed(), "");
    // A waiting node stays in the handler's list, which is what gets it updated on later steps;
    // the finished run above left that list empty.
    EXPECT_EQ(handler->LogicOrdersList().size(), 1u);
}

// O2 covers each way the test cannot be made, no identifier, nothing registered under it or no
// collider, as well as a position outside the box. The steps below remove these causes one at a
// time.
TEST_F(CameraViewNodes, CameraInBoundsTestsTheEyeManAndLeavesTheColliderDisabled) {
    auto node = Entry<game::CameraInBoundsLogicNode>();
    EXPECT_EQ(Run(), "O2");  // no identifier

    auto id = MakeID("bounds_1");
    node->SetBoundsObjectID(id);
    EXPECT_EQ(Run(), "O2");  // nothing registered

    auto* boundsObject = engine::GameObject::Create("bounds");
    // The object is inactive while its identifier is set, so the component already holds the
    // identifier when the object becomes active.
    boundsObject->SetActive(false);
    boundsObject->AddComponent<game::IdentifiableComponent>()->SetCompID(id);
    boundsObject->SetActive(true);
    EXPECT_EQ(Run(), "O2");  // no collider

    auto* box = boundsObject->AddComponent<engine::BoxCollider>();
    box->SetSize({1, 1, 1});
    Step(0.02f);
    // A box of size 1 reaches 0.5 from its centre on each axis. An offset of 0.4 per axis
    // therefore keeps the camera man inside, close to a corner. The position tested is that of
    // CameraManSource, not of the camera itself.
    boundsObject->transform()->SetPosition(manager->CameraManSource()->transform()->position() +
                                           engine::Vector3{0.4f, -0.4f, 0.4f});
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(Run(), "O1");
    EXPECT_FALSE(box->enabled());
    // This run starts with the collider already disabled by the one before. The node has to cope
    // with that state and leave it the same way.
    boundsObject->transform()->SetPosition({0, 2, -5});
    EXPECT_EQ(Run(), "O2");
    EXPECT_FALSE(box->enabled());
}

// Two nodes that finish at once. The first must put the camera exactly on the camera man, hence
// the equality without tolerance.
TEST_F(CameraViewNodes, InstantTransitionAndStopRotating) {
    Entry<game::InstantTransitionLogicNode>();
    Step(0.02f);
    EXPECT_EQ(Run(), "O1");
    EXPECT_EQ(camera->CameraSource()->transform()->position(), manager->CameraManSource()->transform()->position());

    // This node is driven by hand, without Entry() and Run(), so its result is the slot returned
    // by NodeExecutionFinish and not an output name.
    auto stop = std::make_shared<game::StopRotatingCameraLogicNode>();
    rig.actions->SetRotatingCamera(true);
    stop->NodeExecutionStart(0.0f, NodeSlotEnum::S1, handler);
    EXPECT_EQ(stop->NodeExecutionFinish(), NodeSlotEnum::S1);
    EXPECT_FALSE(rig.actions->RotatingCamera());
}

// Both animators share one data asset but keep their own running and paused state, which is why
// starting the target leaves the source idle.
TEST_F(CameraViewNodes, PhaseAnimatorCommandsReachTheChosenAnimators) {
    auto node = Entry<game::CameraPhaseAnimatorLogicNode>();
    auto data = engine::MakeAsset<game::PhaseAnimationData>("walk");
    manager->TargetPhaseAnimationAnimator().SetAnimationData(data);
    manager->SourcePhaseAnimationAnimator().SetAnimationData(data);
    using S = game::CameraPhaseAnimatorEnum;
    using C = game::CameraPhaseAnimatorCommandEnum;
    Run();  // defaults: start the target animator
    EXPECT_TRUE(manager->TargetPhaseAnimationAnimator().CurrentlyAnimating());
    EXPECT_FALSE(manager->SourcePhaseAnimationAnimator().CurrentlyAnimating());
    // The source animator has not been started yet, and it still reports paused: pausing does not
    // depend on a running animation.
    node->SetAnimatorSelect(S::BothAnimators);
    node->SetAnimatorCommand(C::Pause);
    Run();
    EXPECT_TRUE(manager->TargetPhaseAnimationAnimator().CurrentlyPaused());
    EXPECT_TRUE(manager->SourcePhaseAnimationAnimator().CurrentlyPaused());
    node->SetAnimatorCommand(C::Unpause);
    Run();
    EXPECT_FALSE(manager->SourcePhaseAnimationAnimator().CurrentlyPaused());
    node->SetAnimatorSelect(S::SourceAnimator);
    // Reset leaves the source animator running although it was never started, so it acts as a
    // restart and not just as a rewind.
    node->SetAnimatorCommand(C::Reset);
    Run();
    EXPECT_TRUE(manager->SourcePhaseAnimationAnimator().CurrentlyAnimating());
    node->SetAnimatorSelect(S::TargetAnimator);
    node->SetAnimatorCommand(C::Stop);
    Run();
    EXPECT_FALSE(manager->TargetPhaseAnimationAnimator().CurrentlyAnimating());
    // A command outside the enum must not stall the graph; the node still follows its output.
    node->SetAnimatorCommand(static_cast<C>(9));
    EXPECT_EQ(Run(), "O1");
}

// The near plane of the secondary camera is set to 0.7, unlike the 0.01 expected on the main one,
// so a write to the wrong camera would show.
TEST_F(CameraViewNodes, ClipPlanesChangeOnTheMainCameraOnly) {
    auto node = Entry<game::CameraPlainLogicNode>();
    auto* secondaryObject = engine::GameObject::Create("secondary");
    secondaryObject->AddComponent<engine::Camera>()->SetNearClipPlane(0.7f);
    camera->SetCameraForSpecialObjects(secondaryObject->AddComponent<game::CameraSecondary>());
    // The far distance cannot go below 0: the setter turns -3 into 0.
    node->SetFarPlain(-3.0f);
    EXPECT_FLOAT_EQ(node->FarPlain(), 0.0f);
    node->SetFarPlain(40.0f);
    EXPECT_EQ(Run(), "O1");
    EXPECT_FLOAT_EQ(camera->CameraComponent()->nearClipPlane(), 0.01f);
    EXPECT_FLOAT_EQ(camera->CameraComponent()->farClipPlane(), 40.0f);
    EXPECT_FLOAT_EQ(secondaryObject->GetComponent<engine::Camera>()->nearClipPlane(), 0.7f);
}

// The same node runs twice, first with no speed asset in force and then from a known one, so its
// elapsed time has to start again from zero.
TEST_F(CameraViewNodes, SetCameraSpeedDataBlendsFromTheSpeedsInForce) {
    auto node = Entry<game::SetCameraSpeedDataLogicNode>();
    const auto target = Speeds(4, 8, 30);
    node->SetTargetCameraSpeedData(target);

    // With the default speeds in force the target is put in force at once.
    Run();
    EXPECT_EQ(camera->GetCameraSpeedData(), target);
    // Even when the target is in force at once, the output waits for the full duration. Four steps
    // of 0.25 make one second, and 0.25 is exact in binary, so no rounding delays the end.
    for (int i = 0; i < 4; ++i) Step(0.25f);
    EXPECT_EQ(Followed(), "O1");

    const auto start = Speeds(2, 4, 10);
    camera->SetCameraSpeedData(start);
    Run();
    Step(0.25f);
    Step(0.25f);
    // Half-way through, the speeds in force must be a separate object. Blending inside the start
    // asset would change it for whoever else uses it.
    const game::CameraSpeedData* blended = camera->GetCameraSpeedData().get();
    ASSERT_NE(blended, nullptr);
    EXPECT_NE(blended, start.get());
    // After 0.5 of 1 second each value is half-way: source X from 2 to 4 gives 3, target Y from 8
    // to 16 gives 12, and the up speed from 10 to 30 gives 20.
    EXPECT_NEAR(blended->SourceFollowSpeed().Max_X(), 3.0f, 1e-4f);
    EXPECT_NEAR(blended->TargetFollowSpeed().Max_Y(), 12.0f, 1e-4f);
    EXPECT_NEAR(blended->VectorUpFollowSpeed(), 20.0f, 1e-4f);
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(Followed(), "O1");
    // At the end the target asset itself is in force, compared by pointer, and no longer the
    // blended object.
    EXPECT_EQ(camera->GetCameraSpeedData(), target);
}

// The blend starts at the camera's default of 60, so half of the way to 80 is 70, on the main and
// the secondary camera alike.
TEST_F(CameraViewNodes, FieldOfViewBlendsOnAllCamerasAndJumpsWithoutDuration) {
    auto node = Entry<game::CameraFOVSetLogicNode>();
    auto* secondaryObject = engine::GameObject::Create("secondary");
    secondaryObject->AddComponent<engine::Camera>();
    camera->SetCameraForTimeShiftedObjects(secondaryObject->AddComponent<game::CameraSecondary>());
    node->SetFieldOfView(80.0f);
    Run();
    Step(0.25f);
    Step(0.25f);
    EXPECT_NEAR(camera->CameraComponent()->fieldOfView(), 70.0f, 1e-3f);
    EXPECT_NEAR(secondaryObject->GetComponent<engine::Camera>()->fieldOfView(), 70.0f, 1e-3f);
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(Followed(), "O1");
    EXPECT_FLOAT_EQ(camera->CameraComponent()->fieldOfView(), 80.0f);

    // With no duration Run() already reports the output, without a Step(), and the value is in
    // place by then.
    node->SetDuration(0.0f);
    node->SetFieldOfView(30.0f);
    EXPECT_EQ(Run(), "O1");
    EXPECT_FLOAT_EQ(camera->CameraComponent()->fieldOfView(), 30.0f);
}

// A copy keeps the outputs, so it leads on to the same nodes, and takes over the settings. What
// belongs to a run in progress must start afresh, or the copy could end at once or blend from
// foreign speeds.
TEST_F(CameraViewNodes, CopiesShareOutputsAndCarrySettingsButNoRunState) {
    auto node = Entry<game::WaitingForCameraAngleLogicNode>();
    node->SetAngleMax(90.0f);
    node->SetGameControllingFlags(game::GameControlingFlagsEnum(0x5u));
    node->SetBreakDurationCondition(true);
    auto copy = std::static_pointer_cast<game::WaitingForCameraAngleLogicNode>(node->MakeCopyOfLogicNode());
    EXPECT_EQ(copy->SlotOut1(), node->SlotOut1());
    EXPECT_FLOAT_EQ(copy->AngleMax(), 90.0f);
    EXPECT_EQ(copy->GameControllingFlags(), game::GameControlingFlagsEnum(0x5u));
    EXPECT_FALSE(copy->BreakDurationCondition());

    // Elapsed time and temporary speeds are reached through pointers. Reading 0 and null from the
    // copy shows that it has storage of its own and does not share that of the source node.
    auto speed = std::make_shared<game::SetCameraSpeedDataLogicNode>();
    *speed->ElapsedTime = 3.0f;
    *speed->tempSpeedData = Speeds(1, 1, 1);
    auto speedCopy = std::static_pointer_cast<game::SetCameraSpeedDataLogicNode>(speed->MakeCopyOfLogicNode());
    EXPECT_FLOAT_EQ(*speedCopy->ElapsedTime, 0.0f);
    EXPECT_EQ(*speedCopy->tempSpeedData, nullptr);
    EXPECT_EQ(speedCopy->SlotOut1(), speed->SlotOut1());
}

// The manager exists here but has no camera set up, so the fixture is not used. Nodes still return
// a slot, which keeps a graph moving; the angle check returns S2, its "not in range" answer,
// because there is no angle to test.
TEST(CameraViewNodesWithoutCamera, SkipTheCameraWorkAndKeepTheirOutputs) {
    engine::Runtime rt;
    engine::GameObject::Create("CameraManager")->AddComponent<game::CameraManager>();
    EXPECT_EQ(game::AngleOptionsLogicNode().NodeExecutionFinish(), NodeSlotEnum::S1);
    EXPECT_EQ(game::CheckCameraAnglesLogicNode().NodeExecutionFinish(), NodeSlotEnum::S2);
    EXPECT_EQ(game::InstantTransitionLogicNode().NodeExecutionFinish(), NodeSlotEnum::S1);
    EXPECT_EQ(game::CameraPlainLogicNode().NodeExecutionFinish(), NodeSlotEnum::S1);
    game::CameraFOVSetLogicNode fov;
    // Update is called as well, since the blending nodes touch the camera there and not just on
    // finish.
    fov.NodeExecutionUpdate(0.1f);
    EXPECT_EQ(fov.NodeExecutionFinish(), NodeSlotEnum::S1);
    game::SetCameraSpeedDataLogicNode speed;
    speed.NodeExecutionUpdate(0.1f);
    EXPECT_EQ(speed.NodeExecutionFinish(), NodeSlotEnum::S1);
}

}  // namespace
}  // namespace camera_test

namespace camera_test {
namespace {

// Where the speeds end up depends on the stage: the global asset of the graph by default, or the
// stage's own once the global one is switched off.
TEST_F(CameraViewNodes, AngleOptionsBlendToTheCurrentStagesFinalSpeeds) {
    auto graph = engine::MakeAsset<game::StagesGraph>("graph");
    const auto global = Speeds(5, 5, 5);
    graph->SetGlobalCameraSpeedData(global);
    auto stage = EnterStage(graph, "Hall", {0, 0, 20});
    // Entering the stage starts a speed transition of its own. It has to run out before the node
    // does, or it could overwrite what the node puts in force.
    camera->SetCameraSpeedData(nullptr);
    for (int i = 0; i < 3; ++i) Step(0.25f);  // let the stage's own speed transition end
    auto node = Entry<game::AngleOptionsLogicNode>();
    Run();  // no speed asset of its own: the final speeds at once
    EXPECT_EQ(camera->GetCameraSpeedData(), global);

    const auto own = Speeds(7, 7, 7);
    stage->SetUseGlobalSpeedDataAsFinal(false);
    stage->SetFinalSpeedData(own);
    node->SetCameraSpeedData(Speeds(1, 1, 1));
    node->SetDuration(0.5f);
    Run();
    EXPECT_TRUE(camera->TransitionInProgress);
    EXPECT_EQ(camera->TransitionDataFinal, own);
    Step(0.25f);
    // The steps add up to 0.55 seconds, just past the 0.5 of the blend, so the final asset itself
    // must be in force.
    Step(0.3f);
    EXPECT_EQ(camera->GetCameraSpeedData(), own);

    node->SetDuration(0.0f);  // no blend started, nothing put in force
    // The speeds are cleared first so that anything the node puts in force would show. The node
    // has a speed asset here, unlike in the first run, where the final speeds came at once.
    camera->SetCameraSpeedData(nullptr);
    Run();
    EXPECT_EQ(camera->GetCameraSpeedData(), nullptr);
}

}  // namespace
}  // namespace camera_test
