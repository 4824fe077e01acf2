// Scene-object nodes in a graph against real engine objects.

#include <gtest/gtest.h>

#include "engine/layer_mask.h"
#include "engine/objects.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/event_system.h"
#include "logic/scene/any_component_manipulation_logic_node.h"
#include "logic/scene/collider_manipulation_logic_node.h"
#include "logic/scene/engine_event_system_logic_node.h"
#include "logic/scene/game_object_layer_change.h"
#include "logic/scene/game_object_layers_change.h"
#include "logic/scene/game_object_manipulation_logic_node.h"
#include "logic/scene/parent_manipulation_logic_node.h"
#include "logic/scene/particle_system_manipulation_logic_node.h"
#include "logic/scene/rigid_body_options_logic_node.h"
#include "scene_node_fixture.h"
#include "support/log_capture.h"

namespace logic_test {
namespace {

using game::NodeSlotEnum;

class SceneObjectNodesTest : public SceneNodeFixture {};

TEST_F(SceneObjectNodesTest, CollidersOfTheListedObjectsThemselvesAreSwitchedAndUnresolvedEntriesSkipped) {
    auto* door = Identified("Door");
    auto* doorCollider = door->AddComponent<engine::BoxCollider>();
    auto* second = door->AddComponent<engine::BoxCollider>();
    // Sits on a child object that is not listed; it must stay enabled throughout, as the node does
    // not search below the listed objects.
    auto* child = engine::GameObject::Create("Handle", door->transform())->AddComponent<engine::BoxCollider>();
    auto node = Node<game::ColliderManipulationLogicNode>();
    // A null entry and an identifier that no object carries come before the real one, so the node
    // has to go on past both to reach "Door".
    node->SetListOfIDObjects(IDs({"", "Nobody", "Door"}));

    struct Case { int operation; bool enabled; };
    // The order matters: 7, a value without a name, follows the case that enables, so its result
    // is a visible change. It is expected to disable, like 1.
    for (Case c : {Case{1, false}, Case{0, true}, Case{7, false}}) {
        ClearJournal();
        node->SetOperation(game::ColliderManipulationOperationEnum(c.operation));
        Go();
        EXPECT_EQ(doorCollider->enabled(), c.enabled) << c.operation;
        EXPECT_EQ(second->enabled(), c.enabled) << c.operation;
        EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));
    }
    EXPECT_TRUE(child->enabled());
}

TEST_F(SceneObjectNodesTest, LayerNumberIsUsedAsItIsAndReachesOnlyActiveDescendants) {
    auto* box = Identified("Box");
    auto* active = engine::GameObject::Create("Active", box->transform());
    auto* grandChild = engine::GameObject::Create("GrandChild", active->transform());
    auto* inactive = engine::GameObject::Create("Inactive", box->transform());
    auto* underInactive = engine::GameObject::Create("UnderInactive", inactive->transform());
    // Switched off after its child was made. "UnderInactive" is not switched off itself, but the
    // walk stops at its inactive parent.
    inactive->SetActive(false);
    auto node = Node<game::GameObjectLayerChange>();
    node->SetObjectToChange(ID("Box"));
    // The number is a layer index and not a mask. Read as a mask, 8 would mean layer 3, and the
    // checks below would fail.
    node->SetLayer(8);
    Go();
    EXPECT_EQ(box->layer(), 8);
    EXPECT_EQ(active->layer(), 8);
    EXPECT_EQ(grandChild->layer(), 8);
    EXPECT_EQ(inactive->layer(), 0);
    EXPECT_EQ(underInactive->layer(), 0);

    node->SetLayer(3);
    node->SetIncludeChildren(false);
    Go();
    EXPECT_EQ(box->layer(), 3);
    // Keeps 8 from the first run, since children are now left out.
    EXPECT_EQ(active->layer(), 8);
}

TEST_F(SceneObjectNodesTest, AnInvalidLayerIsLoggedAndIgnoredAndTheGraphGoesOn) {
    auto* a = Identified("A");
    auto* b = Identified("B");
    // Both objects start on a layer other than 0, so a fallback to the default layer would be
    // noticed.
    a->SetLayer(4);
    b->SetLayer(4);
    auto node = Node<game::GameObjectLayersChange>();
    node->SetObjectsToChange(IDs({"A", "B"}));
    // 32 is the first number past the valid range of 0 to 31; 0xFFFFFFFF is the largest unsigned
    // value, which would turn into -1 if converted to a signed int.
    for (std::uint32_t bad : {32u, 0xFFFFFFFFu}) {
        ClearJournal();
        // Created inside the loop, so each bad number is counted from zero.
        testing_support::LogCapture log;
        node->SetLayer(bad);
        Go();
        EXPECT_EQ(a->layer(), 4);
        EXPECT_EQ(b->layer(), 4);
        // One warning for each of the two objects: the first rejection does not end the loop over
        // the list.
        EXPECT_EQ(log.Count(engine::LogType::Warning), 2) << bad;
        EXPECT_TRUE(log.Contains("is not a layer")) << bad;
        EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));
    }
    // 31 is the highest valid layer, so together with 32 it pins down the upper bound from both
    // sides.
    node->SetLayer(31);
    Go();
    EXPECT_EQ(a->layer(), 31);
    EXPECT_EQ(b->layer(), 31);
}

TEST_F(SceneObjectNodesTest, ObjectsAreActivatedDeactivatedAndDestroyedAtTheEndOfTheFrame) {
    auto* lamp = Identified("Lamp");
    auto node = Node<game::GameObjectManipulationLogicNode>();
    node->SetListOfIDObjects(IDs({"Lamp"}));
    node->SetOperation(game::GameObjectManipulationOperationEnum::Deactivate);
    Go();
    EXPECT_FALSE(lamp->activeSelf());
    node->SetOperation(game::GameObjectManipulationOperationEnum::Activate);
    Go();
    EXPECT_TRUE(lamp->activeSelf());
    node->SetOperation(game::GameObjectManipulationOperationEnum::Destroy);
    // The Ref turns false once the object is destroyed. The raw pointer cannot tell, and must not
    // be used after the step below.
    engine::Ref<engine::GameObject> ref(lamp);
    Go();
    EXPECT_TRUE(ref) << "destroyed at the end of the frame, not inside the graph pass";
    // The step completes the frame, and the pending destruction is carried out then.
    Step(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneObjectNodesTest, AGraphThatDestroysItsOwnObjectFinishesItsPassSafely) {
    // Fills the map first, so that IDs({"Handler"}) returns the identifier the handler already has
    // instead of making a new one that nothing carries.
    ids["Handler"] = handler->CompID();  // the running handler's own object
    auto node = Node<game::GameObjectManipulationLogicNode>();
    node->SetOperation(game::GameObjectManipulationOperationEnum::Destroy);
    node->SetListOfIDObjects(IDs({"Handler"}));
    engine::Ref<game::GraphicalLogicHandler> ref(handler);
    auto after = Probe("after");
    // Added behind the O1 probe on the same slot, so it runs after the node has asked for the
    // destruction.
    Connect(node, after);
    Go();
    // Both successors still run. Destroying the handler at once would pull the object away from
    // under the pass that is walking its graph.
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1", "start after", "finish after"}));
    EXPECT_TRUE(ref);
    Step(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneObjectNodesTest, ChildrenKeepTheirWorldPoseUnderTheNewParentAndNothingMovesWithoutAParent) {
    auto* shelf = Identified("Shelf");
    // The shelf is moved and turned, so a child that kept its local values instead of its world
    // pose would end up somewhere else.
    shelf->transform()->SetPosition({10, 0, 0});
    shelf->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    auto* key = Identified("Key");
    key->transform()->SetPosition({1, 2, 3});
    auto node = Node<game::ParentManipulationLogicNode>();
    node->SetChildIDObjects(IDs({"Key", "Nobody"}));

    node->SetParentID(ID("Nobody"));
    Go();
    // The parent identifier resolves to nothing. The key must be left as it was, which here is at
    // the root.
    EXPECT_EQ(key->transform()->parent(), nullptr);

    node->SetParentID(ID("Shelf"));
    Go();
    EXPECT_EQ(key->transform()->parent(), shelf->transform());
    // World position after the move; it must still be (1, 2, 3) even though the parent is at (10,
    // 0, 0) and turned by 90 degrees.
    const engine::Vector3 p = key->transform()->position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    // The key was never turned, so its world rotation has to remain the identity; the parent's
    // turn must be cancelled out.
    EXPECT_NEAR(engine::Quaternion::Angle(key->transform()->rotation(), engine::Quaternion::Identity()), 0, 1e-2);
}

TEST_F(SceneObjectNodesTest, ParticleOperationsFollowTheStateOfTheSystemAndReachItsChildren) {
    auto* smoke = Identified("Smoke");
    auto* system = smoke->AddComponent<engine::ParticleSystem>();
    auto* sparks = engine::GameObject::Create("Sparks", smoke->transform())->AddComponent<engine::ParticleSystem>();
    // Has no particle system and is listed first, so it must be skipped without keeping "Smoke"
    // from being reached.
    Identified("Empty");
    auto node = Node<game::ParticleSystemManipulationLogicNode>();
    node->SetListOfIDObjects(IDs({"Empty", "Smoke"}));
    using Op = game::ParticleSystemManipulationOperationEnum;
    using S = engine::ParticleSystem::State;
    // Play and Stop reach children: set the parent first, then the child.
    auto put = [](engine::ParticleSystem* ps, S state) {
        // Stopping first gives each case the same starting point whatever the one before left
        // behind. Paused is then reached by way of Play, as Pause acts on a system that is
        // playing.
        ps->Stop();
        if (state != S::Stopped) ps->Play();
        if (state == S::Paused) ps->Pause();
    };
    // The state of the child tells whether a call was made at all: in rows where the parent
    // already rules the operation out, a child in a different state must keep it.
    struct Case { S before, childBefore; Op op; S after, childAfter; };
    const Case cases[] = {
        {S::Stopped, S::Stopped, Op::Play, S::Playing, S::Playing},
        {S::Paused, S::Paused, Op::Play, S::Playing, S::Playing},   // a paused system plays again
        {S::Playing, S::Stopped, Op::Play, S::Playing, S::Stopped}, // already playing: nothing
        {S::Playing, S::Playing, Op::Pause, S::Paused, S::Paused},
        {S::Paused, S::Playing, Op::Pause, S::Paused, S::Playing},  // already paused: nothing
        {S::Playing, S::Playing, Op::Stop, S::Stopped, S::Stopped},
        {S::Paused, S::Playing, Op::Stop, S::Paused, S::Playing},   // not playing: nothing
    };
    for (const Case& c : cases) {
        put(system, c.before);
        // Runs after the parent was set, since the parent's calls would otherwise overwrite the
        // child's state.
        put(sparks, c.childBefore);
        node->SetOperation(c.op);
        Go();
        EXPECT_EQ(system->state(), c.after) << int(c.before) << " " << int(c.op);
        EXPECT_EQ(sparks->state(), c.childAfter) << int(c.before) << " " << int(c.op);
    }
}

TEST_F(SceneObjectNodesTest, RigidBodiesBecomeKinematicAtTheStart) {
    auto* crate = Identified("Crate");
    auto* body = crate->AddComponent<engine::Rigidbody>();
    Identified("NoBody");
    auto node = Node<game::RigidBodyOptionsLogicNode>();
    // The object without a body comes first, so the loop has to continue past it to reach the
    // crate.
    node->SetObjectsToChange(IDs({"NoBody", "Crate"}));
    node->SetIsKinematic(true);
    Go();
    // Checked without a step in between: the change is made during the start of the node.
    EXPECT_TRUE(body->IsKinematic());
    node->SetIsKinematic(false);
    Go();
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1", "start O1", "finish O1"}));
}

// An empty script whose class name is what the asset's name is compared with; renaming it means
// renaming the asset in the test below too.
class Blinker : public engine::Script {};

TEST_F(SceneObjectNodesTest, TheFirstScriptNamedLikeTheAssetIsSwitchedAndEngineComponentsAreNot) {
    auto* lamp = Identified("Lamp");
    auto* first = lamp->AddComponent<Blinker>();
    auto* second = lamp->AddComponent<Blinker>();
    auto* renderer = lamp->AddComponent<engine::Renderer>();
    auto node = Node<game::AnyComponentManipulationLogicNode>();
    node->SetListOfIDObjects(IDs({"Lamp"}));
    node->SetOperation(game::AnyComponentManipulationOperationEnum::Deactivate);

    Go();  // no script asset: nothing
    EXPECT_TRUE(first->enabled());

    // The match is made by the name of the asset, so any data asset called "Blinker" will do.
    node->SetScriptAsset(engine::MakeAsset<engine::DataAsset>("Blinker"));
    Go();
    EXPECT_FALSE(first->enabled());
    // Two scripts of the same class sit on the lamp, and the search ends at the first one.
    EXPECT_TRUE(second->enabled());
    node->SetOperation(game::AnyComponentManipulationOperationEnum::Activate);
    Go();
    EXPECT_TRUE(first->enabled());

    // The lamp does have a component of this name, but a Renderer is not a script, so it must not
    // be switched.
    node->SetScriptAsset(engine::MakeAsset<engine::DataAsset>("Renderer"));
    node->SetOperation(game::AnyComponentManipulationOperationEnum::Deactivate);
    Go();
    EXPECT_TRUE(renderer->enabled());
}

TEST_F(SceneObjectNodesTest, EventSystemIsEnabledEvenWhenNoneIsCurrentAndDisabledWhenCurrent) {
    auto node = Node<game::EngineEventSystemLogicNode>();
    using Op = game::EngineEventSystemLogicNode::EngineEventSystemOperationEnum;
    node->SetOperation(Op::Enable);
    Go();  // none at all: nothing happens, the graph goes on
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));

    // Created after the first Go(), so the run before it had no event system to find.
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    node->SetOperation(Op::Disable);
    Go();
    EXPECT_FALSE(events->enabled());
    // Disabling leaves no current event system. The following Enable therefore cannot rely on
    // current() and has to find the disabled one another way.
    EXPECT_EQ(engine::EventSystem::current(), nullptr);
    node->SetOperation(Op::Enable);
    Go();
    EXPECT_TRUE(events->enabled());
    // Enabling also makes it the current one again, so a later Disable would find it.
    EXPECT_EQ(engine::EventSystem::current(), events);
}

}  // namespace
}  // namespace logic_test
