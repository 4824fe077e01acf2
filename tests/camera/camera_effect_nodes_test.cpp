/*
 * Runs the logic nodes that start camera effects and checks what they leave on the camera: fading,
 * nudges, zoom, head bob and the post effect. A node is set up through its setters and started
 * with Run, and the test then reads the output it left by and the camera's fields. Instant nodes
 * are done when Run returns, while timed ones need further calls to Step. The fixture settles the
 * camera first, so that later changes of position come from the node.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/rendering/shader.h"
#include "player/camera/logic_nodes/camera_fading_logic_node.h"
#include "player/camera/logic_nodes/camera_nudge_logic_node.h"
#include "player/camera/logic_nodes/camera_nudge_over_time_logic_node.h"
#include "player/camera/logic_nodes/camera_zoom_out_logic_node.h"
#include "player/camera/logic_nodes/head_bob_logic_node.h"
#include "player/camera/logic_nodes/the_veltane_post_effect_logic_node.h"
#include "player/camera/the_veltane_post_effect.h"
#include "tests/camera/camera_node_fixture.h"

namespace camera_test {
namespace {

using game::NodeSlotEnum;

class CameraEffectNodes : public CameraNodeFixture {
protected:
    void SetUp() override {
        // Put the camera in place before the test body, so a transition still under way cannot be
        // taken for an effect.
        camera->InstantTransition();
        Step(0.0f);
    }
    // Eye and Look return copies, so a value stored before a nudge stays as it was for the
    // comparison.
    engine::Vector3 Eye() { return camera->CameraSource()->transform()->position(); }
    engine::Vector3 Look() { return camera->CameraTarget()->transform()->position(); }
};

TEST_F(CameraEffectNodes, FadingWithTheDefaultsTurnsTheScreenBlackOverASecondWithControlsOff) {
    auto node = Entry<game::CameraFadingLogicNode>();
    Run();
    EXPECT_EQ(camera->fadeCanvas()->sortingOrder(), 10);
    EXPECT_FALSE(rig.stages->CanTransitionStage());
    // Three quarters of the default second: the fade must be under way but not finished, and the
    // step after the loop completes the second.
    for (int i = 0; i < 3; ++i) Step(0.25f);
    EXPECT_GT(camera->CurrentFadingColor.a, 0.3f);
    EXPECT_LT(camera->CurrentFadingColor.a, 1.0f);
    Step(0.25f);
    EXPECT_EQ(Followed(), "O1");
    EXPECT_TRUE(rig.stages->CanTransitionStage());
    // The output is followed as the second is reached; the test allows one more step before it
    // demands the exact end colour.
    Step(0.25f);
    EXPECT_EQ(camera->CurrentFadingColor, engine::Color(0, 0, 0, 1));

    // Duration 0: the colour at once, no switches.
    node->SetDuration(0.0f);
    node->SetFadeEndColor({1, 1, 1, 0.5f});
    node->SetSort(3);
    // Run alone has to give the output and the colour, with no Step after it.
    EXPECT_EQ(Run(), "O1");
    EXPECT_EQ(camera->CurrentFadingColor, engine::Color(1, 1, 1, 0.5f));
    EXPECT_EQ(camera->fadeCanvas()->sortingOrder(), 3);
    EXPECT_TRUE(rig.stages->CanTransitionStage());
}

TEST_F(CameraEffectNodes, ANudgeOfEqualBoundsJoltsByExactlyThatSize) {
    auto node = Entry<game::CameraNudgeLogicNode>();
    // Max goes before min because each setter is held by the other bound, as the end of this test
    // shows: min 0.5 stays at 0.3 and max 0.1 stays at 0.3.
    node->SetNudgeMax(0.3f);
    node->SetNudgeMin(0.3f);
    for (int i = 0; i < 10; ++i) {
        // The eye is settled and read afresh in each round, so jolts do not add up and each is
        // measured alone against 0.3.
        camera->InstantTransition();
        const engine::Vector3 before = Eye();
        EXPECT_EQ(Run(), "O1");
        // A point drawn inside the sphere of that radius: never farther.
        EXPECT_LE(engine::Vector3::Distance(before, Eye()), 0.3f + 1e-5f);
    }
    node->SetNudgeMin(0.5f);
    EXPECT_FLOAT_EQ(node->NudgeMin(), 0.3f);
    node->SetNudgeMax(0.1f);
    EXPECT_FLOAT_EQ(node->NudgeMax(), 0.3f);
}

TEST_F(CameraEffectNodes, NudgesOverTimeComeEveryDrawnPauseAtMostOncePerUpdate) {
    auto node = Entry<game::CameraNudgeOverTimeLogicNode>();
    // Equal bounds make the drawn pause exactly 0.1, which the times below rely on.
    node->SetPauseBetweenNudgesMax(0.1f);
    node->SetPauseBetweenNudgesMin(0.1f);
    Run();
    ASSERT_EQ(handler->LogicOrdersList().size(), 1u);
    // State is read from the node in the handler's list, not from the one set up above. The shared
    // pointer also keeps it alive after the run ends, so CreateNudge can still be called on it.
    auto running =
        std::static_pointer_cast<game::CameraNudgeOverTimeLogicNode>(handler->LogicOrdersList()[0].LogicOrder());
    EXPECT_FLOAT_EQ(*running->NudgeWaitTime, 0.1f);
    Step(0.25f);  // longer than the pause: one nudge, the rest carried over
    EXPECT_NEAR(*running->ElaspedTimeNudge, 0.15f, 1e-5f);
    // 0.15 + 0.04 = 0.19 is over the pause, so one nudge fires and 0.09 is left; the next step
    // gives 0.09 + 0.02 - 0.1 = 0.01.
    Step(0.04f);
    EXPECT_NEAR(*running->ElaspedTimeNudge, 0.09f, 1e-5f);
    Step(0.02f);
    EXPECT_NEAR(*running->ElaspedTimeNudge, 0.01f, 1e-5f);
    EXPECT_NEAR(*running->ElapsedTimeTotal, 0.31f, 1e-5f);
    // These steps bring the total to 0.31 + 0.75 = 1.06, enough for the run to end and follow its
    // output.
    for (int i = 0; i < 3; ++i) Step(0.25f);
    EXPECT_EQ(Followed(), "O1");
    // The graph's own node keeps no run state.
    EXPECT_FLOAT_EQ(*node->ElapsedTimeTotal, 0.0f);

    // Each nudge moves both points by the drawn size at most.
    camera->InstantTransition();
    const engine::Vector3 eye = Eye(), look = Look();
    // A modifier of 0 is expected to cancel the nudge completely, even though a size of 0.5 is
    // passed.
    running->SetNudgesMinMaxYModifier(0.0f);
    running->CreateNudge(0.5f);
    EXPECT_EQ(Eye(), eye);
    EXPECT_EQ(Look(), look);
}

TEST_F(CameraEffectNodes, ZoomOutAndHeadBobStartTheCamerasEffects) {
    auto zoom = Entry<game::CameraZoomOutLogicNode>();
    zoom->SetTime(2.0f);
    zoom->SetSpeed(3.0f);
    // Start from a value other than 0, so the reset to 0 by the node can be seen.
    camera->ZoomEffectElapsedTime = 1.0f;
    EXPECT_EQ(Run(), "O1");
    EXPECT_TRUE(camera->ZoomOutEffectEnabled);
    EXPECT_FLOAT_EQ(camera->ZoomEffectElapsedTime, 0.0f);
    EXPECT_FLOAT_EQ(camera->timeZoomEffect, 2.0f);
    EXPECT_FLOAT_EQ(camera->speedZoomEffect, 3.0f);

    auto bob = std::make_shared<game::HeadBobLogicNode>();
    bob->SetTime(-1.0f);
    EXPECT_FLOAT_EQ(bob->Time(), 0.0f);
    bob->SetTime(0.5f);
    bob->SetSpeed(1.5f);
    // Called directly, without a graph or Run, so the raw slot is checked instead of the name of
    // the followed output.
    EXPECT_EQ(bob->NodeExecutionFinish(), NodeSlotEnum::S1);
    EXPECT_TRUE(camera->HeadBobEffectEnabled);
    EXPECT_FLOAT_EQ(camera->timeHeadBobEffect, 0.5f);
    EXPECT_FLOAT_EQ(camera->speedHeadBobEffect, 1.5f);
}

class PostEffectNode : public CameraEffectNodes {
protected:
    void SetUp() override {
        // The base set-up has to come first, since it settles the camera to which the effect is
        // then added.
        CameraEffectNodes::SetUp();
        effect = camera->gameObject()->AddComponent<game::TheVeltanePostEffect>();
        camera->SetTheVeltanePostEffect(effect);
    }
    game::TheVeltanePostEffect* effect = nullptr;
};

TEST_F(PostEffectNode, DefaultsSwitchBloomOnAndBlendItToTwoOverASecond) {
    auto node = Entry<game::TheVeltanePostEffectLogicNode>();
    // Switched off beforehand, so the check below proves that the node turned it on.
    effect->UseBLOOM = false;
    EXPECT_EQ(Run(), "O1");
    EXPECT_TRUE(effect->UseBLOOM);
    EXPECT_FLOAT_EQ(effect->FinalBloomIntensity(), 2.0f);
    EXPECT_FLOAT_EQ(effect->StartBloomIntensity(), 0.5f);
    EXPECT_FLOAT_EQ(effect->DurationBloom(), 1.0f);

    // The effect's own preferred value now replaces the node's end value: 0.8 instead of 2.
    node->SetUsePreferedBloomIntensity(true);
    effect->preferedBloomIntensity = 0.8f;
    Run();
    EXPECT_FLOAT_EQ(effect->FinalBloomIntensity(), 0.8f);
}

TEST_F(PostEffectNode, SwitchingAnEffectOffAppliesItsValuesAtOnce) {
    auto node = Entry<game::TheVeltanePostEffectLogicNode>();
    node->SetTypeofVeltaneEffect(game::TheVeltanePostEffectLogicNode::TypeOfVeltaneEffect::DepthOfField);
    node->SetDofWidth(3.0f);
    node->SetDOFOffset(0.5f);
    node->SetEffectEnabled(false);
    // Switching an effect off makes Duration read 0, so the width and offset arrive within Run,
    // without a Step.
    EXPECT_FLOAT_EQ(node->Duration(), 0.0f);
    Run();
    EXPECT_FALSE(effect->UseDOF);
    EXPECT_FLOAT_EQ(effect->DOFWidth, 3.0f);
    EXPECT_FLOAT_EQ(effect->DOFOffset, 0.5f);

    // An effect type outside the enum changes nothing, so the width stays 3 and not 9, but the
    // node still leaves by its output so the graph can go on.
    node->SetTypeofVeltaneEffect(static_cast<game::TheVeltanePostEffectLogicNode::TypeOfVeltaneEffect>(7));
    node->SetDofWidth(9.0f);
    EXPECT_EQ(Run(), "O1");
    EXPECT_FLOAT_EQ(effect->DOFWidth, 3.0f);
}

}  // namespace
}  // namespace camera_test
