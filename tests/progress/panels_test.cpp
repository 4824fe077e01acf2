#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/runtime.h"
#include "engine/transform.h"
#include "engine/ui/canvas_renderer.h"
#include "frontend/panels/base_animation_ui.h"
#include "frontend/panels/create_custom_mesh_in_ui.h"

namespace {

// Closed <-> Opened on "ChangeState", each change blending for 0.1 s.
std::shared_ptr<engine::AnimatorController> PanelController() {
    auto c = engine::MakeAsset<engine::AnimatorController>("panel");
    c->parameters.push_back({"ChangeState", engine::AnimatorControllerParameterType::Bool});
    engine::AnimatorControllerLayer layer;
    layer.states = {{"Closed", 1.0f}, {"Opened", 1.0f}};
    engine::AnimatorStateTransition open;
    open.fromState = 0;
    open.toState = 1;
    open.conditions.emplace_back("ChangeState", engine::AnimatorConditionMode::If);
    open.duration = 0.1f;
    engine::AnimatorStateTransition close;
    close.fromState = 1;
    close.toState = 0;
    close.conditions.emplace_back("ChangeState", engine::AnimatorConditionMode::IfNot);
    close.duration = 0.1f;
    layer.transitions = {open, close};
    c->layers.push_back(layer);
    return c;
}

class PanelTest : public ::testing::Test {
protected:
    // A panel under a canvas, optionally with a park node.
    game::BaseAnimationUI* MakePanel(bool withParking, bool parkOnInit = false) {
        canvas = engine::GameObject::Create("Canvas");
        parking = engine::GameObject::Create("Parking");
        panel = engine::GameObject::Create("Panel", canvas->transform());
        panel->transform()->SetLocalPosition({10, 20, 0});
        panel->SetActive(false);
        animator = panel->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(PanelController());
        auto* ui = panel->AddComponent<game::BaseAnimationUI>();
        ui->SetPanelAnimator(animator);
        if (withParking) ui->SetOutOfRenderPanel(parking->transform());
        ui->SetPanelsOutOfRenderOnInit(parkOnInit);
        panel->SetActive(true);
        return ui;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(0.05f);
    }

    engine::Runtime rt;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* parking = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(PanelTest, OpensClosesAndWaitsUntilClosedBeforeDeactivating) {
    game::BaseAnimationUI* ui = MakePanel(false);
    int finished = 0;
    auto sub = ui->DelayedCloseFinished.Subscribe([&] { ++finished; });
    ui->OpenAnimationPanel(false);
    Frames(6);
    EXPECT_TRUE(ui->panelInOpenedState());
    ui->DelayedClosePanel(true, false);
    EXPECT_FALSE(animator->GetBool("ChangeState"));
    Frames(2);  // still blending
    EXPECT_TRUE(panel->activeSelf());
    Frames(6);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(panel->transform()->parent(), canvas->transform());  // nowhere to park
    EXPECT_EQ(finished, 1);
    // An inactive panel is neither opened, closed nor waited for.
    ui->OpenAnimationPanel(false);
    ui->DelayedClosePanel(true, true);
    Frames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ui->panelInClosedState());
    ui->activateGUI();
    EXPECT_TRUE(ui->panelInClosedState());
}

TEST_F(PanelTest, ParkedPanelsReturnToTheirPlaceWhenOpened) {
    game::BaseAnimationUI* ui = MakePanel(true, true);
    EXPECT_EQ(panel->transform()->parent(), parking->transform());
    EXPECT_TRUE(panel->activeSelf());
    panel->transform()->SetLocalScale({2, 2, 2});
    ui->OpenAnimationPanel(true);
    EXPECT_EQ(panel->transform()->parent(), canvas->transform());
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, 20.0f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(animator->GetBool("ChangeState"));
    Frames(6);
    ui->DelayedClosePanel(false, true);
    Frames(8);
    EXPECT_EQ(panel->transform()->parent(), parking->transform());
    EXPECT_TRUE(panel->activeSelf());
}

TEST(CustomMeshTest, ShowAndDelayedHideCancelledByALaterShow) {
    engine::Runtime rt;
    auto* go = engine::GameObject::Create("Mesh");
    auto* renderer = go->AddComponent<engine::CanvasRenderer>();
    auto* custom = go->AddComponent<game::CreateCustomMeshInUI>();
    custom->canvasRederer = renderer;
    custom->mesh = engine::MakeAsset<engine::Mesh>("symbol");
    custom->Show();
    EXPECT_EQ(renderer->GetMesh(), custom->mesh);
    custom->Hide(0.5f);
    rt.Step(0.25f);
    custom->Show();  // cancels the pending hide
    for (int i = 0; i < 4; ++i) rt.Step(0.25f);
    EXPECT_TRUE(go->activeSelf());
    custom->Hide(0.5f);
    rt.Step(0.25f);
    EXPECT_TRUE(go->activeSelf());
    rt.Step(0.3f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(renderer->GetMesh(), nullptr);
    custom->Show();
    custom->Hide(0.0f);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
