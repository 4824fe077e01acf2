// Renderer, material and state-machine nodes over real materials and animators.

#include <gtest/gtest.h>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/rendering/material.h"
#include "engine/time.h"
#include "engine/rendering/renderer.h"
#include "logic/animation/engine_animator_bool_param_logic_node.h"
#include "logic/animation/engine_animator_deactivate_logic_node.h"
#include "logic/animation/engine_animator_play_state_logic_node.h"
#include "logic/animation/engine_animator_set_speed_logic_node.h"
#include "logic/rendering/material_asset_color_param_logic_node.h"
#include "logic/rendering/renderer_color_param_logic_node.h"
#include "logic/rendering/renderer_emissive_gi_param_logic_node.h"
#include "logic/rendering/renderer_float_param_logic_node.h"
#include "scene_node_fixture.h"

namespace logic_test {
namespace {

using engine::Color;

// Used for values in the middle of a fade, where float rounding is expected. End values are
// compared exactly instead, since a finished fade must land on its target.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
    EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

class RendererNodesTest : public SceneNodeFixture {
protected:
    RendererNodesTest() {
        // One material is handed to each renderer made by Rendered(). A test can therefore tell a
        // change to a renderer's own copy from one that reaches all of them.
        shared = std::make_shared<engine::Material>(nullptr, "Wood");
        shared->SetColor("_Color", {0.2f, 0.2f, 0.2f, 1.0f});
        shared->SetFloat("_Glow", 0.0f);
        shared->SetColor("_EmissionColor", {0.0f, 0.5f, 0.0f, 1.0f});
    }
    engine::Renderer* Rendered(const std::string& name) {
        return Identified(name)->AddComponent<engine::Renderer>(shared);
    }
    std::shared_ptr<engine::Material> shared;
};

TEST_F(RendererNodesTest, ColourFadesToTheTargetTimesIntensityOnTheOwnCopyOnly) {
    auto* drawer = Rendered("Drawer");
    auto* other = Rendered("Other");
    auto node = Node<game::RendererColorParamLogicNode>();
    node->SetRendererObject(ID("Drawer"));
    node->SetFloatParamName("_Color");
    node->SetFinalParamValue(Color::White());
    node->SetFinalIntensity(2.0f);
    node->SetChangeDuration(1.0f);
    Go();
    Step(0.25f);
    // The intensity scales alpha as well, so the target is (2, 2, 2, 2). A quarter of the way
    // gives 0.2 + 1.8 * 0.25 = 0.65 for the colour channels and 1 + 1 * 0.25 = 1.25 for alpha.
    ExpectColor(drawer->material()->GetColor("_Color"), {0.65f, 0.65f, 0.65f, 1.25f});
    Step(0.25f), Step(0.25f), Step(0.25f);
    EXPECT_EQ(drawer->material()->GetColor("_Color"), (Color{2, 2, 2, 2}));
    // The other renderer and the shared material keep their start colour, so the fade wrote to a
    // copy belonging to the drawer.
    EXPECT_EQ(other->sharedMaterial()->GetColor("_Color"), (Color{0.2f, 0.2f, 0.2f, 1.0f}));
    EXPECT_EQ(shared->GetColor("_Color"), (Color{0.2f, 0.2f, 0.2f, 1.0f}));
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));
}

TEST_F(RendererNodesTest, FloatOnTheSharedMaterialReachesEveryObjectAndZeroDurationJumpsToTheEnd) {
    Rendered("Lamp");
    auto* other = Rendered("Other");
    auto node = Node<game::RendererFloatParamLogicNode>();
    node->SetRendererObject(ID("Lamp"));
    node->SetFloatParamName("_Glow");
    node->SetFinalParamValue(3.0f);
    node->SetUseSharedMaterial(true);
    // No duration was set and no Step follows: the value must be at its end, and O1 already left,
    // when Go() returns.
    Go();
    // Read through the other renderer, which the node was never pointed at; it sees 3 because both
    // use the same material.
    EXPECT_FLOAT_EQ(other->sharedMaterial()->GetFloat("_Glow"), 3.0f);
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));
}

TEST_F(RendererNodesTest, MissingPropertyLeavesTheMaterialAndACurveEndingAtZeroReturnsToTheStart) {
    auto* drawer = Rendered("Drawer");
    auto node = Node<game::RendererColorParamLogicNode>();
    node->SetRendererObject(ID("Drawer"));
    node->SetChangeDuration(0.5f);
    node->SetUseSharedMaterial(true);
    // An empty name and an unknown one are treated alike: the node runs its time without writing.
    for (const char* name : {"", "_Missing"}) {
        node->SetFloatParamName(name);
        Go();
        Step(0.25f), Step(0.25f);
        // Writing to an unknown name must not create the property as a side effect.
        EXPECT_FALSE(shared->HasProperty("_Missing"));
        EXPECT_EQ(shared->GetColor("_Color"), (Color{0.2f, 0.2f, 0.2f, 1.0f}));
    }
    node->SetFloatParamName("_Color");
    // The curve's time runs from 0 to 1 over the duration of 0.5 seconds, so a step of 0.25
    // reaches its peak at 0.5.
    node->SetModificationCurve(engine::AnimationCurve{{0.0f, 0.0f}, {0.5f, 1.5f}, {1.0f, 0.0f}});
    Go();
    Step(0.25f);
    // The peak of 1.5 would give 0.2 + 0.8 * 1.5 = 1.4 if it were applied as it is. The factor is
    // held at 1, which gives the white target.
    EXPECT_EQ(drawer->sharedMaterial()->GetColor("_Color"), Color::White()) << "an overshoot holds at the end value";
    Step(0.25f);
    // The curve ends at 0, so the finished node leaves the start colour and does not force the
    // target.
    EXPECT_EQ(drawer->sharedMaterial()->GetColor("_Color"), (Color{0.2f, 0.2f, 0.2f, 1.0f}));
}

TEST_F(RendererNodesTest, EmissionChangesOnlyTheEmittedLightStartingFromTheMaterialOrFromNothing) {
    auto* glowing = Rendered("Glowing");
    // This material has no emission colour set, so the fade has nothing to read as its start.
    auto* plain = Identified("Plain")->AddComponent<engine::Renderer>(std::make_shared<engine::Material>());
    auto node = Node<game::RendererEmissiveGIParamLogicNode>();
    node->SetFinalColor({1.0f, 0.0f, 0.0f, 1.0f});
    node->SetChangeDuration(1.0f);
    node->SetRendererObject(ID("Glowing"));
    Go();
    Step(0.25f);
    // Starts from the material's emission (0, 0.5, 0, 1): red rises to 0.25, green falls to 0.5 *
    // 0.75 = 0.375, and alpha is 1 at both ends.
    ExpectColor(glowing->emissiveGI(), {0.25f, 0.375f, 0.0f, 1.0f});
    EXPECT_EQ(glowing->material()->GetColor("_EmissionColor"), (Color{0.0f, 0.5f, 0.0f, 1.0f}));

    node->SetRendererObject(ID("Plain"));
    // An intensity of zero must not wipe out the colour for good: setting the colour and then the
    // intensity back to 1 has to give full white again.
    node->SetFinalIntensity(0.0f);
    node->SetFinalColor(Color::White());
    node->SetFinalIntensity(1.0f);
    Go();
    Step(0.25f);
    // With nothing to start from, the fade begins at zero in all channels, alpha included, so a
    // quarter of the way is 0.25 everywhere.
    ExpectColor(plain->emissiveGI(), {0.25f, 0.25f, 0.25f, 0.25f});
}

TEST_F(RendererNodesTest, MaterialAssetColourChangesTheAssetAndIntensityZeroFadesToTransparentBlack) {
    auto node = Node<game::MaterialAssetColorParamLogicNode>();
    node->SetColorParamName("_Color");
    node->SetFinalIntensity(0.0f);
    node->SetChangeDuration(0.5f);
    Go();  // no asset: runs its time and leaves by O1
    Step(0.25f), Step(0.25f);
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));

    node->SetMaterialAsset(shared);
    Go();
    Step(0.25f);
    // Half of the fade from (0.2, 0.2, 0.2, 1) to zero. Alpha drops too because the intensity
    // multiplies it like the other channels.
    ExpectColor(shared->GetColor("_Color"), {0.1f, 0.1f, 0.1f, 0.5f});
    Step(0.25f);
    EXPECT_EQ(shared->GetColor("_Color"), Color::Clear());
}

// Builds a new controller on each call, with a state machine that leaves "Idle" for "Shake" when
// "Kick" is fired.
std::shared_ptr<engine::AnimatorController> DrawerController() {
    auto c = engine::MakeAsset<engine::AnimatorController>("drawer");
    c->parameters.push_back({"Open", engine::AnimatorControllerParameterType::Bool});
    c->parameters.push_back({"Kick", engine::AnimatorControllerParameterType::Trigger});
    engine::AnimatorControllerLayer layer;
    layer.states = {{"Idle", 2.0f}, {"Shake", 2.0f}};
    // The first two numbers are indices into layer.states, 0 for "Idle" and 1 for "Shake", so
    // reordering the states changes what the transition joins.
    engine::AnimatorStateTransition kick{0, 1, {}, false, 1.0f, 0.0f};
    // The condition has to be added before the transition is put into the layer, because the layer
    // receives a copy.
    kick.conditions.emplace_back("Kick", engine::AnimatorConditionMode::If);
    layer.transitions = {kick};
    c->layers.push_back(layer);
    return c;
}

class AnimatorNodesTest : public SceneNodeFixture {
protected:
    engine::Animator* Animated(const std::string& name) {
        auto* a = Identified(name)->AddComponent<engine::Animator>();
        a->SetRuntimeAnimatorController(DrawerController());
        return a;
    }
};

TEST_F(AnimatorNodesTest, BoolNodeSetsTheParameterOrFiresTheTriggerWhateverItsValue) {
    auto* animator = Animated("Drawer");
    auto node = Node<game::EngineAnimatorBoolParamLogicNode>();
    node->SetEngineAnimatorObjectID(ID("Drawer"));
    node->SetBoolParamName("Open");
    node->SetBoolParamValue(true);
    Go();
    EXPECT_TRUE(animator->GetBool("Open"));
    node->SetBoolParamName("Kick");
    node->SetIsTrigger(true);
    // False would mean "do not set" for a bool parameter; in trigger mode the value is ignored and
    // the trigger fires.
    node->SetBoolParamValue(false);
    Go();
    // The trigger is taken up when the animator advances, so the state is checked after a step and
    // not right after Go().
    Step(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shake")) << "the trigger took its transition";
}

TEST_F(AnimatorNodesTest, DeactivateNodeSwitchesTheStateMachineOffByDefault) {
    auto* animator = Animated("Drawer");
    auto node = Node<game::EngineAnimatorDeactivateLogicNode>();
    node->SetEngineAnimatorObjectID(ID("Drawer"));
    // IsEnabled has not been touched yet, so this run shows the default, which is to switch off.
    Go();
    EXPECT_FALSE(animator->enabled());
    node->SetIsEnabled(true);
    Go();
    EXPECT_TRUE(animator->enabled());
}

TEST_F(AnimatorNodesTest, PlayStateRestartsTheStateAndWaitsTheClipsLengthOfScaledTime) {
    auto* animator = Animated("Drawer");
    auto node = Node<game::EngineAnimatorPlayStateLogicNode>();
    node->SetEngineAnimatorObjectID(ID("Drawer"));
    node->SetStateName("Shake");
    // The clip serves as a measure of how long to wait: 0.5 seconds, although the state itself
    // lasts 2.
    node->SetAnimClip(std::make_shared<engine::AnimationClip>("measure", 0.5f));
    Go();
    Step(0.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shake"));
    // The state's own length counts here: 0.25 of 2 seconds is 0.125.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f, 1e-4);
    node->SetAnimClip(std::make_shared<engine::AnimationClip>("measure", 0.5f));
    Go();  // half-way: played again from the beginning
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6);
    engine::Time::SetTimeScale(0.0f);
    // Two runs are waiting at this point, the first with 0.25 seconds left and the second with
    // 0.5. Neither may move while the time scale is zero.
    Step(0.25f), Step(0.25f);
    EXPECT_EQ(Journal(), Lines{}) << "paused time does not count";
    engine::Time::SetTimeScale(1.0f);
    // The first step completes the older run and the second step the newer one, hence two passes
    // through O1.
    Step(0.25f), Step(0.25f);
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1", "start O1", "finish O1"}));

    ClearJournal();
    node->SetAnimClip(nullptr);
    Go();
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"})) << "without a clip it finishes at once";
}

TEST_F(AnimatorNodesTest, SpeedChangesAlongTheCurveAndKeepsTheStartWhenTheEndIsNotSet) {
    auto* animator = Animated("Drawer");
    animator->SetSpeed(0.0f);
    auto node = Node<game::EngineAnimatorSetSpeedLogicNode>();
    node->SetObjectToChange(ID("Drawer"));
    node->SetMovementDuration(1.0f);
    Go();
    Step(0.25f), Step(0.25f);
    // The start is the current speed 0, and the end speed was left alone. Half of the duration
    // gives 0.5 and the whole gives 1, so the untouched end speed is 1.
    EXPECT_FLOAT_EQ(animator->speed(), 0.5f);
    Step(0.25f), Step(0.25f);
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f);

    node->SetStartFromCurrentPositionSpeed(false);
    node->SetStartSpeed(0.2f);
    node->SetEndSpeed(3.0f);
    // Leaves the speed where the curve ends instead of setting the end speed after the last step.
    node->SetAtEndSetFinalValues(false);
    node->SetPhaseCurve(engine::AnimationCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    Go();
    EXPECT_FLOAT_EQ(animator->speed(), 0.2f) << "set at once when not starting from the current speed";
    Step(0.25f), Step(0.25f);
    // Half-way the curve is at 1, which is the end speed 3; at its end it is back at 0, which is
    // the start speed 0.2.
    EXPECT_FLOAT_EQ(animator->speed(), 3.0f);
    Step(0.25f), Step(0.25f);
    EXPECT_FLOAT_EQ(animator->speed(), 0.2f);
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1", "start O1", "finish O1"}));
}

}  // namespace
}  // namespace logic_test
