/*
 * Steps a runtime by hand and checks animator parameters, active flags and parents between the
 * steps. One fixture covers a single animated panel and its park node, another the stack that
 * swaps panels and journals its open and close events; separate tests cover the custom mesh and
 * the modal dialog. The controllers blend for 0.1 s, so at 0.05 s a frame the waits of four to
 * eight frames outlast a change, while checks made without a wait see it half way.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "panel_controller.h"
#include "engine/animation/animator_controller.h"
#include "engine/runtime.h"
#include "engine/transform.h"
#include "engine/ui/canvas_renderer.h"
#include "frontend/panels/base_animation_ui.h"
#include "engine/ui/graphic.h"
#include "frontend/panels/create_custom_mesh_in_ui.h"
#include "frontend/panels/modal_panel.h"
#include "frontend/texts/ui_setter_language.h"
#include "frontend/panels/ui_panels_manager.h"
#include "engine/ui/event_system.h"

namespace {

using progress_test::PanelController;

class PanelTest : public ::testing::Test {
protected:
    // A panel under a canvas, optionally with a park node.
    game::BaseAnimationUI* MakePanel(bool withParking, bool parkOnInit = false) {
        canvas = engine::GameObject::Create("Canvas");
        parking = engine::GameObject::Create("Parking");
        panel = engine::GameObject::Create("Panel", canvas->transform());
        panel->transform()->SetLocalPosition({10, 20, 0});
        // The object stays inactive while its components are added and configured, so the animator
        // and park settings are in place when SetActive(true) below activates it.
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
    // The parameter drops at once, but the deactivation and DelayedCloseFinished wait until the
    // animator rests in Closed: after 0.1 s the panel is still active, after 0.4 s it is not.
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
    // An inactive panel does not report the closed state, even though it had closed before it was
    // switched off; after activateGUI the state reads as closed.
    EXPECT_FALSE(ui->panelInClosedState());
    ui->activateGUI();
    EXPECT_TRUE(ui->panelInClosedState());
}

TEST_F(PanelTest, ParkedPanelsReturnToTheirPlaceWhenOpened) {
    game::BaseAnimationUI* ui = MakePanel(true, true);
    EXPECT_EQ(panel->transform()->parent(), parking->transform());
    EXPECT_TRUE(panel->activeSelf());
    // The scale is disturbed while the panel is parked, so the checks below show that opening
    // brings back the scale of 1 along with the parent and the position (10, 20).
    panel->transform()->SetLocalScale({2, 2, 2});
    ui->OpenAnimationPanel(true);
    EXPECT_EQ(panel->transform()->parent(), canvas->transform());
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, 20.0f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(animator->GetBool("ChangeState"));
    Frames(6);
    // This close keeps the panel active and moves it to the park node, where the first test
    // deactivated it and left it under the canvas.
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
    // Four steps add 1 s, twice the delay of 0.5 s, so a hide that was still pending would have
    // run by now.
    for (int i = 0; i < 4; ++i) rt.Step(0.25f);
    EXPECT_TRUE(go->activeSelf());
    custom->Hide(0.5f);
    rt.Step(0.25f);
    EXPECT_TRUE(go->activeSelf());
    // 0.25 + 0.3 = 0.55 s passes the delay of 0.5 s; the hide then deactivates the object and also
    // takes the mesh off the renderer.
    rt.Step(0.3f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(renderer->GetMesh(), nullptr);
    custom->Show();
    custom->Hide(0.0f);
    EXPECT_FALSE(go->activeSelf());
}

class PanelStackTest : public ::testing::Test {
protected:
    PanelStackTest() {
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        stack = engine::GameObject::Create("Panels")->AddComponent<game::UIPanelsManager>();
        stack->SetEventsSystem(events);
        auto sub1 = stack->openPanelAnimation.Subscribe([this] { journal.push_back("open event"); });
        auto sub2 = stack->closePanelAnimation.Subscribe([this] { journal.push_back("close event"); });
        subs.Add(std::move(sub1));
        subs.Add(std::move(sub2));
    }
    engine::Animator* Panel(const char* name) {
        auto* go = engine::GameObject::Create(name);
        auto* a = go->AddComponent<engine::Animator>();
        a->SetRuntimeAnimatorController(PanelController("Open"));
        go->SetActive(false);
        return a;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(0.05f);
    }

    // Members are built before the constructor body runs, so the runtime exists when that body
    // creates its objects.
    engine::Runtime rt;
    engine::EventSystem* events = nullptr;
    game::UIPanelsManager* stack = nullptr;
    std::vector<std::string> journal;
    // Declared after journal and so destroyed before it: the subscriptions, whose callbacks push
    // into journal, go first.
    engine::SubscriptionSet subs;
};

TEST_F(PanelStackTest, PushOpensAtOnceOnAnEmptyStackAndAfterTheOldPanelClosedOtherwise) {
    engine::Animator* a = Panel("a");
    engine::Animator* b = Panel("b");
    stack->OpenPanel_PUSH(a);
    EXPECT_TRUE(a->GetBool("Open"));
    // With nothing to close first, the panel opens inside the call and neither event is raised.
    EXPECT_TRUE(journal.empty());
    Frames(4);
    // With a on the stack the change has two stages: a starts closing while b is active but held
    // closed and the event system is off. Once a has closed it is deactivated, b opens and the
    // event system is enabled again.
    stack->OpenPanel_PUSH(b);
    EXPECT_FALSE(a->GetBool("Open"));
    EXPECT_FALSE(events->enabled());
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_FALSE(b->GetBool("Open"));
    EXPECT_EQ(journal, std::vector<std::string>{"close event"});
    Frames(6);
    EXPECT_TRUE(b->GetBool("Open"));
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(events->enabled());
    EXPECT_EQ(journal, (std::vector<std::string>{"close event", "open event"}));
    EXPECT_EQ(stack->countStack(), 2);

    stack->ClosePanel_POP();
    Frames(6);
    EXPECT_EQ(stack->countStack(), 1);
    EXPECT_EQ(stack->StackPeek(), a);
    EXPECT_TRUE(a->GetBool("Open"));
    stack->ClosePanel_POP();  // the last panel stays open on screen
    EXPECT_EQ(stack->countStack(), 0);
    EXPECT_TRUE(a->gameObject()->activeSelf());
}

TEST_F(PanelStackTest, PushWithRemovalDropsPanelsDownToTheGivenOne) {
    engine::Animator* a = Panel("a");
    engine::Animator* b = Panel("b");
    engine::Animator* c = Panel("c");
    stack->OpenPanel_PUSH(a);
    stack->OpenPanel_PUSH(b);
    Frames(6);
    // The second argument names the last panel to remove, itself included: b and a both go, and c
    // is left alone on the stack.
    stack->OpenPanel_PUSH(c, a);
    stack->OpenPanel_PUSH(Panel("d"), a);  // dropped while the first change runs
    EXPECT_EQ(stack->countStack(), 1);
    EXPECT_EQ(stack->StackPeek(), c);
    Frames(6);
    EXPECT_TRUE(c->GetBool("Open"));
    stack->OpenPanel_PUSH(a, b);  // b is not on the stack: it empties
    EXPECT_EQ(stack->countStack(), 1);
    Frames(6);
    stack->OpenPanel_PUSH(b);
    stack->OpenPanel_PUSH(c);
    // No frames are stepped after this call, so the panels have to be inactive when it returns,
    // even with b's change still under way.
    stack->closedAllPanelsOnStack();
    EXPECT_EQ(stack->countStack(), 0);
    for (engine::Animator* p : {a, b, c}) EXPECT_FALSE(p->gameObject()->activeSelf());
}

// Pushing the panel already on top, during its change or after, changes nothing: it would close the
// panel and then open it inactive, with no screen left for the keys.
TEST_F(PanelStackTest, PushingThePanelOnTopAgainChangesNothing) {
    engine::Animator* a = Panel("a");
    engine::Animator* b = Panel("b");
    stack->OpenPanel_PUSH(a);
    stack->OpenPanel_PUSH(a);
    EXPECT_EQ(stack->countStack(), 1);
    EXPECT_FALSE(stack->IsChangingPanels());
    Frames(4);
    stack->OpenPanel_PUSH(b);
    EXPECT_TRUE(stack->IsChangingPanels());
    stack->OpenPanel_PUSH(b);
    // Carried out, this would remove a and leave one panel; the count of 2 below shows that the
    // push is ignored before any removal.
    stack->OpenPanel_PUSH(b, a);
    Frames(8);
    EXPECT_FALSE(stack->IsChangingPanels());
    EXPECT_EQ(stack->countStack(), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"close event", "open event"}));
    stack->OpenPanel_PUSH(b);
    Frames(8);
    EXPECT_EQ(stack->countStack(), 2);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_TRUE(b->GetBool("Open"));
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(journal.size(), 2u);
}

}  // namespace

namespace {

TEST(ModalPanelTest, ShowsTheButtonsOfItsTypeAndTheGivenTexts) {
    engine::Runtime rt;
    auto* dialog = engine::GameObject::Create("Dialog");
    auto* question = engine::GameObject::Create("Question buttons", dialog->transform());
    auto* information = engine::GameObject::Create("Information buttons", dialog->transform());
    auto* body = engine::GameObject::Create("Body", dialog->transform());
    auto* bodyText = body->AddComponent<engine::Text>();
    auto* modal = dialog->AddComponent<game::ModalPanel>();
    modal->modalPanelQuestionButtons = question;
    modal->modalPanelInformationButtons = information;
    modal->TextSetter = body->AddComponent<game::UISetterLanguage>();
    modal->modalType = game::ModalPanel::ModalType::INFORMATION;
    // The type and the button references are assigned after AddComponent; the checks follow one
    // step, by which time the component must have acted on them.
    rt.Step(0.02f);
    EXPECT_FALSE(question->activeSelf());
    EXPECT_TRUE(information->activeSelf());
    modal->SetModalTextByString("Saved.");
    // Null texts leave the current text in place instead of clearing it.
    modal->SetNewTexts(nullptr, nullptr);
    EXPECT_EQ(bodyText->text(), "Saved.");
    int confirmed = 0;
    auto sub = modal->modalPanelconfirmClick.Subscribe([&] { ++confirmed; });
    modal->confirmClick();
    modal->cancelClick();  // nobody listens
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
