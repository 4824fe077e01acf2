/*
 * Drives simulated pointer, button and touch input through whole frames and checks what it does to
 * the scene. Input calls only set state, and the following Frame() lets the objects react, so the
 * order of the two matters throughout. The longest test wires a drawer to a linear animator, and
 * the animator by identifier and phase to a verifier whose output starts a logging probe. The
 * other two check how a marker turns towards the camera and how a second touch is treated while
 * the first holds an object.
 */
#include "foundation/normalized_xy_curve.h"
#include "logic/graphical_logic_handler.h"
#include "logic/logic_graph.h"
#include "logic/verifiers/simple_animator_trigger_event_verifier.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "player/camera/camera_primary.h"
#include "tests/input/grab_fixture.h"
#include "tests/support/logic_fixture.h"

namespace {

using input_test::GrabFixture;

std::shared_ptr<game::ObjectID> Id(const char* text) {
    auto id = engine::MakeAsset<game::ObjectID>(text);
    id->SetID(text);
    return id;
}

// A finger presses a drawer, pulls it open and lets go inside its trigger range: the trigger reaches
// the graph of its handler within the release frame, once.
TEST_F(GrabFixture, PressDragAndReleaseOpenTheDrawerAndRunItsGraph) {
    auto drawer = MakeTouchable("drawer", {0, 0, 10});
    auto* start = engine::GameObject::Create("start");
    start->transform()->SetPosition({0, 0, 10});
    auto* end = engine::GameObject::Create("end");
    end->transform()->SetPosition({2, 0, 10});

    auto* handlerObject = engine::GameObject::Create("handler");
    // The object stays inactive while its component gets an identifier, so activation finds the
    // identifier already set. The animator object below is built the same way.
    handlerObject->SetActive(false);
    auto* handler = handlerObject->AddComponent<game::GraphicalLogicHandler>();
    handler->SetCompID(Id("drawerHandler"));
    handlerObject->SetActive(true);
    auto graph = engine::MakeAsset<game::LogicGraph>("drawer graph");
    handler->LogicGraphs().push_back(graph);
    auto journal = std::make_shared<logic_test::Lines>();
    auto verifier = std::make_shared<game::SimpleAnimatorTriggerEventVerifier>();
    auto opened = std::make_shared<logic_test::ProbeLogicNode>("opened", journal);
    graph->LogicOrders().push_back(verifier);
    graph->LogicOrders().push_back(opened);
    // The verifier goes in both lists: as a node of the graph and as an entry that events can
    // start.
    graph->EventVerifiers().push_back(verifier);
    verifier->SlotOut1()->emplace_back(opened, game::NodeSlotEnum::S1);

    auto* animatorObject = engine::GameObject::Create("drawerLinear");
    animatorObject->SetActive(false);
    auto* linear = animatorObject->AddComponent<game::ActionAnimatorTriggerMovableLinear>();
    linear->SetCompID(Id("drawerLinear"));
    linear->SetAnimatedActionObject(drawer.object);
    linear->SetStartObject(start->transform());
    linear->SetEndObject(end->transform());
    auto tuning = engine::MakeAsset<game::AnimatorMovableSimpleData>("tuning");
    tuning->SetSpeed(game::NormalizedXYCurve(1.0f, 20.0f));
    linear->SetAnimatorData_MovableSimple(tuning);
    linear->SetLogicHandlerID(handler->CompID());
    linear->SetIgnoreCurrentStageCheck(true);
    auto open = engine::MakeAsset<game::PhaseInfo>("open");
    open->SetPhase(1.0f);
    open->SetRangeMinus(0.2f);
    linear->SetOrdinaryTriggers({open});
    animatorObject->SetActive(true);
    drawer.object->RecieverAnimators().clear();
    drawer.object->RecieverAnimators().emplace_back(linear);
    // The verifier gets the animator's own identifier and the same PhaseInfo object that the
    // animator holds as its trigger, which ties the two together.
    verifier->IDList()->List().push_back(linear->CompID());
    verifier->PhaseList()->List().push_back(open);
    Frame();

    in.MovePointer(Screen({0, 0, 9.5f}));
    in.PressButton(0);
    Frame();
    // The target x of 2.2 lies past the end object at 2, so the phase has to stop at 1.0. Twenty
    // frames give it time to get there.
    for (int i = 0; i < 20; ++i) {
        in.MovePointer(Screen({2.2f, 0, 9.5f}));
        Frame();
    }
    EXPECT_NEAR(linear->CurrentPhase(), 1.0f, 1e-3f);
    // Reaching the trigger's phase with the button still down starts nothing; the release does.
    EXPECT_TRUE(journal->empty());
    in.ReleaseButton(0);
    Frame();
    EXPECT_EQ(*journal, (logic_test::Lines{"start opened", "finish opened"}));
    Frames(5);
    EXPECT_EQ(journal->size(), 2u);
}

TEST_F(GrabFixture, MarkerParallelToTheViewTurnsItsPlaneTowardsThePrimaryCamera) {
    camera->gameObject()->AddComponent<game::CameraPrimary>();
    auto drawer = MakeTouchable("drawer", {3, 1, 10});
    drawer.marker->SetFollowClickDown(false);
    drawer.marker->SetParallelToView(true);
    drawer.marker->ResolveInputPlaneMarkerOrientation({0, 0, 0});
    // Both vectors have unit length, so a dot product of 1 means that the marker's up axis points
    // straight at the camera.
    const engine::Vector3 toCamera = (camera->transform()->position() - engine::Vector3(3, 1, 10)).Normalized();
    const engine::Vector3 up = drawer.marker->transform()->up();
    EXPECT_NEAR(engine::Vector3::Dot(up, toCamera), 1.0f, 1e-4f);
    EXPECT_EQ(drawer.marker->transform()->position(), engine::Vector3(3, 1, 10));
}

TEST_F(GrabFixture, SecondFingerOnEmptySpaceWhileTheFirstHoldsDoesNotDragTheCamera) {
    MakeTouchable("drawer", {0, 0, 10});
    Frame();
    const engine::Vector3 p = Screen({0, 0, 10});
    in.BeginTouch(0, {p.x, p.y});
    Frame();
    // The first touch is on the drawer's screen position, this one far from it in a corner.
    in.BeginTouch(1, {10, 10});
    Frame();
    EXPECT_FALSE(actions->RotatingCamera());
    EXPECT_EQ(actions->CurrentActionObjectsCount(), 1);
}

}  // namespace
