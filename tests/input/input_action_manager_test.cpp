/*
 * Plays frames of scripted pointer and finger input against grabbable boxes and checks where a
 * press ends up: in a grab, in a camera drag or nowhere. A grab leaves an init line in the log,
 * then update lines while the pointer drags, then finish. Scripted input is picked up by the next
 * Frame, so most checks follow one, while calls that release directly are checked at once. The
 * pointer has id -1 and a touch keeps its finger number.
 */
#include "engine/physics/physics.h"
#include "engine/ui/rect_transform.h"
#include "objects/action_object_collider_reference.h"
#include "player/powers/player_powers_manager.h"
#include "tests/input/grab_fixture.h"

namespace {

using input_test::GrabFixture;
using Strings = std::vector<std::string>;

// The box is centred at z 10 and is hit on its near face at 9.5, where the drag plane then lies.
// Aiming at (2, 1, 9.5) therefore gives back exactly those coordinates in the update.
TEST_F(GrabFixture, PressGrabsHoldFeedsPlanePointsReleaseLetsGo) {
    auto drawer = MakeTouchable("drawer", {0, 0, 10});
    Frame();
    in.MovePointer(Screen({0, 0, 10}));
    in.PressButton(0);
    Frame();
    EXPECT_EQ(log, Strings{"drawerAnimator init 0.00,0.00,9.50"});
    EXPECT_EQ(drawer.object->ControlledByInput(), -1);
    EXPECT_TRUE(actions->InActionObjectManipulation());
    EXPECT_FALSE(actions->RotatingCamera());
    // The marker followed the press; the hit point is at the hit.
    EXPECT_NEAR(drawer.marker->transform()->position().z, 9.5f, 1e-4f);
    EXPECT_NEAR(drawer.object->ActionHitPoint()->transform()->position().z, 9.5f, 1e-4f);
    EXPECT_EQ(drawer.object->ActionHitPoint()->name(), "drawerActionHitPoint");
    const auto& held = actions->CurrentActionObjects();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_FALSE(held[0].second->ActionObjectInputPlane()->activeSelf());

    log.clear();
    in.MovePointer(Screen({2, 1, 9.5f}));
    Frame();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "drawerAnimator update 2.00,1.00,9.50");
    EXPECT_FALSE(held[0].second->ActionObjectInputPlane()->activeSelf());

    log.clear();
    in.ReleaseButton(0);
    Frame();
    EXPECT_EQ(log.back(), "drawerAnimator finish");
    EXPECT_EQ(drawer.object->ControlledByInput(), game::InputInfoAdvanced::DefaultIDNotUsed);
    EXPECT_FALSE(actions->InActionObjectManipulation());
}

// Six layers take the grab. On Default and Water the press ignores the drawer and becomes a camera
// drag, so the two answers are opposites in each round.
TEST_F(GrabFixture, EveryTouchableLayerIsCastAgainstAndNoOther) {
    const char* layers[] = {"ActionObjects", "BlockingColliders", "InventoryActionObjects", "InventoryBlockingColliders",
                            "SpecialObject", "SpecialInventoryObjects", "Default", "Water"};
    auto drawer = MakeTouchable("drawer", {0, 0, 10});
    Frame();
    for (const char* layer : layers) {
        drawer.object->gameObject()->SetLayer(engine::LayerMask::NameToLayer(layer));
        in.MovePointer(Screen({0, 0, 10}));
        in.PressButton(0);
        Frame();
        const bool touchable = std::string(layer) != "Default" && std::string(layer) != "Water";
        EXPECT_EQ(actions->InActionObjectManipulation(), touchable) << layer;
        EXPECT_EQ(actions->RotatingCamera(), !touchable) << layer;
        in.ReleaseButton(0);
        Frame();
        // Half a second outlasts the wait for a double click, so a round's press is not paired
        // with the one before.
        Frame(0.5f);
    }
}

// Three ways to miss: empty space, a wall on the blocking layer, and an object out of reach. An
// object at z 40 is still grabbed in ClearedMarkerOrMissedPlaneWhileHeld, so the limit lies
// between that and 60.
TEST_F(GrabFixture, PressOnNothingBlockingOrTooFarDragsTheCamera) {
    auto* wall = engine::GameObject::Create("wall");
    wall->transform()->SetPosition({-3, 0, 10});
    wall->SetLayer(input_test::BlockingLayer);
    wall->AddComponent<engine::BoxCollider>();
    MakeTouchable("far", {3, 0, 60});
    Frame();
    for (engine::Vector3 target : {engine::Vector3(0, 3, 10), engine::Vector3(-3, 0, 10), engine::Vector3(3, 0, 60)}) {
        in.MovePointer(Screen(target));
        in.PressButton(0);
        Frame();
        EXPECT_TRUE(actions->RotatingCamera());
        in.ReleaseButton(0);
        Frame();
        EXPECT_FALSE(actions->RotatingCamera());
    }
    EXPECT_TRUE(log.empty());
}

// A press that hits an action object but cannot take it is used up. It must not fall through to
// the camera, unlike a press that finds no object at all.
TEST_F(GrabFixture, RefusedPressesNeitherGrabNorDragTheCamera) {
    auto first = MakeTouchable("first", {-2, 0, 10});
    auto second = MakeTouchable("second", {2, 0, 10});
    auto unmarked = MakeTouchable("unmarked", {0, 2, 10}, false);
    Frame();
    // Finger 0 holds the first object.
    in.BeginTouch(0, {Screen({-2, 0, 10}).x, Screen({-2, 0, 10}).y});
    Frame();
    ASSERT_EQ(actions->CurrentActionObjectsCount(), 1);
    struct Case {
        const char* what;
        engine::Vector3 at;
    } cases[] = {{"an ordinary object while one is held", {2, 0, 10}}, {"an object without a marker", {0, 2, 10}}};
    for (const auto& c : cases) {
        in.BeginTouch(1, {Screen(c.at).x, Screen(c.at).y});
        Frame();
        EXPECT_EQ(actions->CurrentActionObjectsCount(), 1) << c.what;
        EXPECT_FALSE(actions->RotatingCamera()) << c.what;
        in.EndTouch(1, {Screen(c.at).x, Screen(c.at).y});
        Frame();
    }
    // The same object again from another finger: held by finger 0.
    first.object->SetMultiFingerControl(true);
    // With multi-finger control on, the rule about ordinary objects no longer refuses this press,
    // so the existing hold is the reason left. The owner must stay finger 0 and not pass to finger
    // 1.
    in.BeginTouch(1, {Screen({-2, 0, 10}).x, Screen({-2, 0, 10}).y});
    Frame();
    EXPECT_EQ(actions->CurrentActionObjectsCount(), 1);
    EXPECT_EQ(first.object->ControlledByInput(), 0);
    (void)second;
    (void)unmarked;
}

// The pointer's hold on an ordinary object does not stop a finger from taking a multi-finger
// object, which gives two holds at once. A third object is refused even though it allows
// multi-finger control.
TEST_F(GrabFixture, MultiFingerObjectIsGrabbedBesideAnotherAndAThirdFindsNoPlane) {
    auto first = MakeTouchable("first", {-2, 0, 10});
    auto second = MakeTouchable("second", {2, 0, 10});
    auto third = MakeTouchable("third", {0, 2, 10});
    second.object->SetMultiFingerControl(true);
    third.object->SetMultiFingerControl(true);
    Frame();
    in.MovePointer(Screen({-2, 0, 10}));
    in.PressButton(0);
    Frame();
    in.BeginTouch(5, {Screen({2, 0, 10}).x, Screen({2, 0, 10}).y});
    Frame();
    EXPECT_EQ(actions->CurrentActionObjectsCount(), 2);
    EXPECT_EQ(second.object->ControlledByInput(), 5);
    EXPECT_TRUE(actions->ExistsActionObjectWithMultiFingerControl());
    // Fingers 5 and 6 are just two touches, so the input manager's rule of ignoring a third finger
    // is not what refuses this press.
    in.BeginTouch(6, {Screen({0, 2, 10}).x, Screen({0, 2, 10}).y});
    Frame();
    EXPECT_EQ(actions->CurrentActionObjectsCount(), 2);
    EXPECT_EQ(third.object->ControlledByInput(), -2);
    EXPECT_FALSE(actions->RotatingCamera());
    (void)first;
}

TEST_F(GrabFixture, InterfaceZonePressDoesNothing) {
    MakeTouchable("drawer", {0, 0, 10});
    auto* button = engine::GameObject::Create("button");
    button->transform()->SetPosition(Screen({0, 0, 10}));
    manager->RegisterNewGameZone(game::GameZoneType::PauseButton, button->AddComponent<engine::RectTransform>());
    Frame();
    in.MovePointer(Screen({0, 0, 10}));
    in.PressButton(0);
    Frame();
    EXPECT_FALSE(actions->InActionObjectManipulation());
    EXPECT_FALSE(actions->RotatingCamera());
}

// During the spheres phase a press is swallowed whole, with neither a grab nor a camera drag. The
// time window phase and no power at all leave grabbing as usual.
TEST_F(GrabFixture, OnlyTheSymbolPhaseOfTheTimeShiftTakesEveryPress) {
    MakeTouchable("drawer", {0, 0, 10});
    auto* powers = engine::GameObject::Create("Powers")->AddComponent<game::PlayerPowersManager>();
    Frame();
    struct Case {
        game::PlayerPowersEnum power;
        bool grabs;
    } cases[] = {{game::PlayerPowersEnum::TimeShiftSpheresPhase, false},
                 {game::PlayerPowersEnum::TimeShiftTimeWindowPhase, true},
                 {game::PlayerPowersEnum::NoneActivated, true}};
    for (const Case& c : cases) {
        powers->SetCurrentPower(c.power);
        in.MovePointer(Screen({0, 0, 10}));
        in.PressButton(0);
        Frame();
        EXPECT_EQ(actions->InActionObjectManipulation(), c.grabs) << static_cast<int>(c.power);
        EXPECT_FALSE(actions->RotatingCamera()) << static_cast<int>(c.power);
        in.ReleaseButton(0);
        Frame();
        Frames(30);
    }
}

TEST_F(GrabFixture, SwitchingGrabbingOffReleasesAndSendsPressesToTheCamera) {
    auto drawer = MakeTouchable("drawer", {0, 0, 10});
    Frame();
    in.MovePointer(Screen({0, 0, 10}));
    in.PressButton(0);
    Frame();
    actions->SetCanManipulateActionObject(false);
    EXPECT_EQ(log.back(), "drawerAnimator finish");
    EXPECT_FALSE(actions->InActionObjectManipulation());
    // The button is still down from the grab, and it takes a fresh press to be routed again, so it
    // is released first.
    in.ReleaseButton(0);
    Frame();
    in.PressButton(0);
    Frame();
    EXPECT_TRUE(actions->RotatingCamera());
    actions->SetCanManipulteCamera(false);
    EXPECT_FALSE(actions->RotatingCamera());
    (void)drawer;
}

TEST_F(GrabFixture, ClearedMarkerOrMissedPlaneWhileHeld) {
    auto drawer = MakeTouchable("drawer", {0, 0, 40});
    Frame();
    in.MovePointer(Screen({0, 0, 40}));
    in.PressButton(0);
    Frame();
    log.clear();
    in.MovePointer({1, 540, 0});  // off the 50 x 50 square at this distance
    Frame();
    // Missing the plane skips the update but keeps the hold: the next frame, back on the plane,
    // logs its one update without a new init.
    EXPECT_TRUE(log.empty());
    in.MovePointer(Screen({1, 0, 39.5f}));
    Frame();
    EXPECT_EQ(log.size(), 1u);
    // A held object that loses its marker is let go by the next frame, although the button is
    // still down.
    drawer.object->SetDefinedInputPlane(nullptr);
    Frame();
    EXPECT_EQ(log.back(), "drawerAnimator finish");
    EXPECT_FALSE(actions->InActionObjectManipulation());
}

TEST_F(GrabFixture, PinchReleasesHeldObjectsBeforeItsEvent) {
    MakeTouchable("drawer", {0, 0, 10});
    // Starts as false, so the test also fails if the pinch event never arrives.
    bool releasedBeforeEvent = false;
    subs.Add(manager->RightClicked.Subscribe([&](game::ZoneFlagsWrap) { releasedBeforeEvent = !actions->InActionObjectManipulation(); }));
    Frame();
    const engine::Vector3 p = Screen({0, 0, 10});
    in.BeginTouch(0, {p.x, p.y});
    Frame();
    ASSERT_TRUE(actions->InActionObjectManipulation());
    // The fingers stand 300 px apart and then close to 200 in one frame, which is fast enough to
    // count as a pinch.
    in.BeginTouch(1, {p.x + 300, p.y});
    Frame();
    in.MoveTouch(1, {p.x + 200, p.y});
    Frame();
    EXPECT_TRUE(releasedBeforeEvent);
    EXPECT_EQ(log.back(), "drawerAnimator finish");
}

// The handle stands in front of the drawer on the same line of sight and carries just a reference,
// so the press that hits it has to be passed on to the drawer.
TEST_F(GrabFixture, ColliderReferenceGrabsTheReferencedObject) {
    auto drawer = MakeTouchable("drawer", {0, 0, 20});
    auto* handle = engine::GameObject::Create("handle");
    handle->transform()->SetPosition({0, 0, 10});
    handle->SetLayer(input_test::ActionLayer);
    handle->AddComponent<engine::BoxCollider>();
    handle->AddComponent<game::ActionObjectColliderReference>()->SetActionObjectReference(drawer.object);
    Frame();
    in.MovePointer(Screen({0, 0, 10}));
    in.PressButton(0);
    Frame();
    EXPECT_EQ(drawer.object->ControlledByInput(), -1);
}

TEST_F(GrabFixture, CancelCurrentAnswersWhetherSomethingWasHeld) {
    auto drawer = MakeTouchable("drawer", {0, 0, 10});
    Frame();
    EXPECT_FALSE(actions->CancelCurrent(-1));
    actions->CancelCurrentAll();
    in.MovePointer(Screen({0, 0, 10}));
    in.PressButton(0);
    Frame();
    // Cancelling from the object's side reaches the manager too: nothing is held afterwards, so
    // CancelCurrent has nothing left to end.
    drawer.object->CancelAction();
    EXPECT_FALSE(actions->InActionObjectManipulation());
    EXPECT_EQ(log.back(), "drawerAnimator finish");
    EXPECT_FALSE(actions->CancelCurrent(-1));
}

TEST(InputActionManagerWithoutPlaneLayer, StaysInertWithALoggedError) {
    engine::Runtime rt;
    // Resets the layer names before the component is added, so its lookup of InputPlane fails. The
    // component then logs one error, has no pool and ignores later presses.
    engine::LayerMask::ResetNames();
    std::vector<std::string> errors;
    auto listener = engine::Log::AddListener([&](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(text);
    });
    engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
    game::InputActionManager* actions = nullptr;
    EXPECT_NO_THROW(actions = engine::GameObject::Create("Actions")->AddComponent<game::InputActionManager>());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("InputPlane"), std::string::npos);
    EXPECT_EQ(actions->ActObjInfoPool(), nullptr);
    engine::Input::scripted().PressButton(0);
    rt.Step(0.05f);
    EXPECT_FALSE(actions->RotatingCamera());
}

}  // namespace
