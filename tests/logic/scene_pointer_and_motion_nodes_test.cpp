// Pointer ray nodes, the item angle preset and the timed move and turn nodes.

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/layer_mask.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/screen.h"
#include "foundation/identifiable_opt_component.h"
#include "logic/scene/default_angle_options_logic_node.h"
#include "logic/scene/game_object_linear_move_logic_node.h"
#include "logic/scene/game_object_linear_rotation_by_vector_logic_node.h"
#include "logic/scene/game_object_simple_rotation_logic_node.h"
#include "logic/scene/raycast_bbt_object_logic_node.h"
#include "logic/scene/raycast_id_object_logic_node.h"
#include "logic/scene/signal_raycasting_logic_node.h"
#include "player/input/input_manager_advanced.h"
#include "scene_node_fixture.h"

namespace logic_test {
namespace {

using engine::Vector3;

// These indices get their names only in SetUp. The names are set through static calls, so TearDown
// resets them to keep them out of later tests.
constexpr int BBTLayer = 9;
constexpr int PhysicLayer = 10;

// Puts a tagged camera in the scene and the pointer at the centre of the screen, so the ray runs
// along z through the boxes made by Box. Tests steer the outcome by distance, layer and identifier
// list.
class PointerRayNodesTest : public SceneNodeFixture {
protected:
    void SetUp() override {
        engine::LayerMask::SetLayerName(BBTLayer, "BBT");
        engine::LayerMask::SetLayerName(PhysicLayer, "PhysicObject");
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        input = engine::GameObject::Create("Input")->AddComponent<game::InputManagerAdvanced>();
        PointAt(0.5f, 0.5f);
    }
    void TearDown() override { engine::LayerMask::ResetNames(); }

    // Takes fractions of the screen, not pixels: 0.5, 0.5 is the centre whatever the screen size.
    void PointAt(float x, float y) {
        input->SetCurrentScreenPosition({x * engine::Screen::width(), y * engine::Screen::height(), 0});
    }
    // A unit box straight ahead of the camera at distance z.
    engine::GameObject* Box(const std::string& name, float z, int layer = 0) {
        auto* go = Identified(name);
        go->transform()->SetPosition({0, 0, z});
        go->SetLayer(layer);
        go->AddComponent<engine::BoxCollider>();
        return go;
    }

    game::InputManagerAdvanced* input = nullptr;
};

// O1 in the journal means that the object hit was on the list, O2 that it was not or that nothing
// was hit.
TEST_F(PointerRayNodesTest, IdRayHitsListedObjectsBehindIgnoredLayersAndMissesOtherwise) {
    Box("Lever", 10);
    Box("Crate", 5, PhysicLayer);
    auto node = Node<game::RaycastIDObjectLogicNode>();
    node->SetRaycastedObjectsIDs(IDs({"Lever"}));

    Go();  // the crate on "PhysicObject" is passed through
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));

    ClearJournal();
    node->SetIncludePhysicObjectLayer(true);
    Go();  // now the crate blocks the ray and is not listed
    EXPECT_EQ(Journal(), (Lines{"start O2", "finish O2"}));

    ClearJournal();
    node->SetIncludePhysicObjectLayer(false);
    // The crate's layer is ignored again, as in the first run, so the moved pointer alone explains
    // O2 here.
    PointAt(0.05f, 0.05f);
    Go();
    EXPECT_EQ(Journal(), (Lines{"start O2", "finish O2"}));
}

TEST_F(PointerRayNodesTest, BBTRaySeesOnlyItsLayerAndRendererGroupsDoNotCount) {
    // Nearer than "Marked" but on layer 0, so a ray that saw layer 0 would stop here at 3 and
    // report O2.
    Box("Front", 3);
    auto* marked = Box("Marked", 8, BBTLayer);
    auto bbt = Node<game::RaycastBBTObjectLogicNode>();
    bbt->SetRaycastedObjectsIDs(IDs({"Marked"}));
    Go();
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));

    // An object that carries only a renderer group is a miss.
    ClearJournal();
    // "Marked" at 8 would stop the ray before "Group" at 12 and, no longer listed, give O2 as
    // well. Switched off, it leaves the miss to "Group" alone.
    marked->SetActive(false);
    auto* group = Box("Group", 12, BBTLayer);
    group->GetComponent<game::IdentifiableComponent>()->SetEnabled(false);
    group->SetActive(false);
    for (auto& c : group->components())
        if (dynamic_cast<game::IdentifiableComponent*>(c.get())) engine::DestroyImmediate(c.get());
    // The new component carries the very identifier that the node lists below, so the miss comes
    // from its kind and not from a wrong name. It gets the identifier while the object is still
    // inactive.
    group->AddComponent<game::IdentifiableOptComponent>()->SetCompID(ID("Group"));
    group->SetActive(true);
    bbt->SetRaycastedObjectsIDs(IDs({"Group"}));
    Go();
    EXPECT_EQ(Journal(), (Lines{"start O2", "finish O2"}));
}

TEST_F(PointerRayNodesTest, SignalRayDeliversTheSignalAtTheMatchedIndexToItsOwnHandler) {
    Box("Other", 4);
    auto node = Wire(Add<game::SignalRaycastingLogicNode>());
    auto signals = std::make_shared<game::StringListForLogicNode>();
    signals->List() = {"first", "second"};
    node->SetSignalsIDs(signals);
    for (const char* s : {"first", "second"}) {
        auto v = AddVerifier<game::CustomSignalEventVerifier>();
        v->SetCustomSignal(s);
        Connect(v, Probe(s));
    }
    node->SetRaycastedObjectsIDs(IDs({"A", "B", "C", "Other"}));
    Go();  // matched at index 3, and there are only two signals
    EXPECT_EQ(Journal(), Lines{});

    // "Other" stands at 1 and 2, and the first match counts: index 1 picks "second", whereas index
    // 2 would lie past the two signals and deliver nothing.
    node->SetRaycastedObjectsIDs(IDs({"", "Other", "Other"}));
    Go();
    EXPECT_EQ(Journal(), (Lines{"start second", "finish second"}));
}

// Makes no camera of its own, unlike PointerRayNodesTest; the test below depends on there being
// none.
class ItemAngleNodeTest : public SceneNodeFixture {};

TEST_F(ItemAngleNodeTest, NothingChangesWithoutAPrimaryCameraAndCustomAnglesAreClampedBySetters) {
    auto item = engine::MakeAsset<game::InventoryObject>("Key");
    auto node = Node<game::DefaultAngleOptionsLogicNode>();
    node->SetObjectToChange(item);
    node->SetCustomValue(true);
    // Clamped, not wrapped: 400 becomes 359.9999 and not 40, which keeps the angle just under a
    // full turn.
    node->SetHorizontalAngle(400.0f);
    node->SetVerticalAngle(-5.0f);
    EXPECT_FLOAT_EQ(node->HorizontalAngle(), 359.9999f);
    EXPECT_FLOAT_EQ(node->VerticalAngle(), 0.0f);
    node->SetDirection(game::DefaultAngleOptionsLogicNode::DirectionOption::Both);
    // 12 differs from both custom angles, 359.9999 and 0, so a write by the node would show.
    item->SetTempDefaultHorizontalAngle(12.0f);
    Go();
    EXPECT_FLOAT_EQ(item->TempDefaultHorizontalAngle(), 12.0f);
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));
}

class MotionNodesTest : public SceneNodeFixture {
protected:
    void Frames(std::initializer_list<float> dts) {
        for (float dt : dts) Step(dt);
    }
};

TEST_F(MotionNodesTest, MoveReachesTheMovingDestinationExactlyAtItsEndOverUnevenFrames) {
    auto* box = Identified("Box");
    auto* target = Identified("Target");
    target->transform()->SetPosition({10, 0, 0});
    target->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    auto node = Node<game::GameObjectLinearMoveLogicNode>();
    node->SetObjectToMove(ID("Box"));
    node->SetMoveToThisObject(ID("Target"));
    node->SetMovementDuration(1.0f);
    node->SetIncludeRotation(true);
    // With the final snap off, the exact position and rotation checked at the end must come from
    // the interpolation itself.
    node->SetAtEndSetFinalValues(false);
    Go();
    Step(0.25f);
    EXPECT_NEAR(box->transform()->position().x, 2.5f, 1e-4);
    target->transform()->SetPosition({20, 0, 0});  // followed from now on
    Step(0.25f);
    // Half the time towards the new target, measured from the starting point: 0 + 0.5 * 20 = 10.
    // The start is kept, while the destination is read afresh.
    EXPECT_NEAR(box->transform()->position().x, 10.0f, 1e-4);
    // The elapsed time goes 0.63, 0.92, 1.23. The last frame passes the duration of 1, and the
    // exact comparisons hold only because the phase stops at 1.
    Frames({0.13f, 0.29f, 0.31f});
    EXPECT_EQ(box->transform()->position(), (Vector3{20, 0, 0}));
    EXPECT_EQ(box->transform()->rotation(), target->transform()->rotation());
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));
}

TEST_F(MotionNodesTest, AnOvershootingCurveHoldsTheObjectOnTheDestination) {
    auto* box = Identified("Box");
    Identified("Target")->transform()->SetPosition({0, 4, 0});
    auto node = Node<game::GameObjectLinearMoveLogicNode>();
    node->SetObjectToMove(ID("Box"));
    node->SetMoveToThisObject(ID("Target"));
    node->SetMovementDuration(0.5f);
    // Keys are time and value. 0.25 of 0.5 seconds is time 0.5, where the curve gives 1.3;
    // unlimited, that would put the box at 4 * 1.3 = 5.2 instead of 4.
    node->SetPhaseCurve(engine::AnimationCurve{{0.0f, 0.0f}, {0.5f, 1.3f}, {1.0f, 1.0f}});
    Go();
    Step(0.25f);
    EXPECT_EQ(box->transform()->position(), (Vector3{0, 4, 0}));
}

TEST_F(MotionNodesTest, ZeroDurationMoveSnapsOnlyWhenAskedAndAMoveOfNothingStillRunsItsTime) {
    auto* box = Identified("Box");
    Identified("Target")->transform()->SetPosition({5, 5, 5});
    auto node = Node<game::GameObjectLinearMoveLogicNode>();
    node->SetObjectToMove(ID("Box"));
    node->SetMoveToThisObject(ID("Target"));
    // No duration is set, so the node's default of zero applies and the move finishes inside Go,
    // without a Step. Only the final-values flag can then place the box.
    node->SetAtEndSetFinalValues(false);
    Go();
    EXPECT_EQ(box->transform()->position(), Vector3::Zero());
    node->SetAtEndSetFinalValues(true);
    Go();
    EXPECT_EQ(box->transform()->position(), (Vector3{5, 5, 5}));
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1", "start O1", "finish O1"}));

    ClearJournal();
    box->transform()->SetPosition(Vector3::Zero());
    // The final-values flag is still on from above, so this also shows that it moves nothing when
    // movement is excluded. The box went back to zero to make a jump to 5, 5, 5 visible.
    node->SetIncludeMovement(false);
    node->SetMovementDuration(0.5f);
    Go();
    Step(0.3f);
    EXPECT_EQ(Journal(), Lines{});
    Step(0.3f);
    EXPECT_EQ(box->transform()->position(), Vector3::Zero());
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));
}

TEST_F(MotionNodesTest, RotationByVectorTurnsInItsParentsSpaceAndEndsExactlyOnTheEndRotation) {
    auto* parent = engine::GameObject::Create("Parent");
    // The turned parent makes local and world rotation differ; the checks read the local one.
    parent->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* wheel = Identified("Wheel", parent->transform());
    auto node = Node<game::GameObjectLinearRotationByVectorLogicNode>();
    node->SetObjectToRotate(ID("Wheel"));
    node->SetRotationEnd({0, 90, 0});
    node->SetMovementDuration(0.9f);
    node->SetAtEndSetFinalValues(false);
    Go();
    Frames({0.3f, 0.3f});
    // Normalised linear interpolation, not spherical.
    const engine::Quaternion expected =
        engine::Quaternion::Lerp(engine::Quaternion::Identity(), engine::Quaternion::Euler(0, 90, 0), 0.6f / 0.9f);
    EXPECT_NEAR(engine::Quaternion::Angle(wheel->transform()->localRotation(), expected), 0.0f, 0.05f);
    // Blending one third identity with two thirds of the end rotation gives w 0.805 and y 0.471,
    // thus 2 * atan(0.471 / 0.805) = 60.72 degrees. Spherical interpolation would give 60, outside
    // the tolerance.
    EXPECT_NEAR(wheel->transform()->localEulerAngles().y, 60.72f, 0.05f);
    Step(0.31f);
    EXPECT_EQ(wheel->transform()->localRotation(), engine::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Journal(), (Lines{"start O1", "finish O1"}));
}

TEST_F(MotionNodesTest, SimpleRotationSpinsAtItsSpeedAndZeroDurationTurnsNothing) {
    auto* fan = Identified("Fan");
    auto node = Node<game::GameObjectSimpleRotationLogicNode>();
    node->SetObjectToMove(ID("Fan"));
    node->SetAnglePerSecond(30.0f);
    node->SetInvertDirection(true);
    node->SetMovementDuration(2.0f);
    Go();
    Frames({0.25f, 0.25f, 0.25f, 0.25f});
    // DeltaAngle folds the reading into a signed turn, so 330 counts as -30: one second at 30
    // degrees, inverted.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, fan->transform()->localEulerAngles().y), -30.0f, 1e-3);

    // 2.5 seconds in all; without the limit of 2 seconds the fan would stand at -75, not -60.
    Frames({0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f});
    const float y = fan->transform()->localEulerAngles().y;
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, y), -60.0f, 1e-3) << "stops at the end of its time";

    node->SetMovementDuration(0.0f);
    Go();
    Step(0.25f);
    EXPECT_FLOAT_EQ(fan->transform()->localEulerAngles().y, y);
}

}  // namespace
}  // namespace logic_test
