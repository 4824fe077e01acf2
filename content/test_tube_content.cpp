/*
 * Builds the test tube task in two halves that meet only through ids. MakeTestTubeAssets makes the
 * ids, sets up the stage and extends the chapter's start graph with the restore; AddTestTube then
 * creates the scene objects under the same ids and wires the tube to the minigame. Because the
 * graph's nodes name the tube and its target by id, both halves have to be given the same
 * TestTubeAssets.
 */
#include "content/test_tube_content.h"

#include "content/graph_builder.h"
#include "content/minigame_stage.h"
#include "content/puzzle_parts.h"
#include "content/scene_parts.h"
#include "engine/layer_mask.h"
#include "engine/physics/box_collider.h"
#include "engine/transform.h"
#include "foundation/object_id.h"
#include "logic/scene/collider_manipulation_logic_node.h"
#include "logic/scene/game_object_linear_move_logic_node.h"
#include "objects/action_object.h"
#include "player/input/input_plane_marker.h"
#include "puzzles/ch3/ch3_test_tube_move.h"

namespace content {

namespace {

// The plan, from the stage's pivot: the tube rests on the left, its rack stands on the right.
const engine::Vector3 kTubeRest{-0.8f, 0.0f, 0.0f}, kRack{0.8f, 0.0f, 0.0f};
constexpr float kTube = 0.15f;

}  // namespace

TestTubeAssets MakeTestTubeAssets(const Placement& placement, ChapterFrame& chapter) {
    TestTubeAssets a;
    a.tubeId = MakeId("TestTube_1");
    a.placedId = MakeId("TestTubePlaced_1");
    MakeMinigameStage(chapter, placement, a);

    // While the chapter loads, a placed tube goes back into its rack and cannot be taken out again.
    auto& start = *chapter.startGraph;
    auto wasPlaced = AddSolvedAtLoad(start, a.solved);
    auto move = AddNode<game::GameObjectLinearMoveLogicNode>(start);
    // The move ends at the object registered under placedId, which AddTestTube puts at the rack's
    // own position.
    move->SetObjectToMove(a.tubeId);
    move->SetMoveToThisObject(a.placedId);
    move->SetIncludeMovement(true);
    move->SetAtEndSetFinalValues(true);
    auto untouchable = AddNode<game::ColliderManipulationLogicNode>(start);
    untouchable->SetOperation(game::ColliderManipulationOperationEnum::Deactivate);
    untouchable->ListOfIDObjects()->List().push_back(a.tubeId);
    Connect(wasPlaced, move);
    // The collider is switched off after the move in the chain, so the tube is handled in its
    // final place.
    Connect(move, untouchable);
    return a;
}

game::CH3_TestTubeMove* AddTestTube(const TestTubeAssets& a) {
    // A bare marker at the rack's position, pivot plus offset: (-60 + 0.8, 1, 0) = (-59.2, 1, 0).
    // Moving the rack without it would make a restored tube land beside the rack.
    AddIdentified("Test tube placed", a.placedId, kTestTubePivot + kRack);
    auto* rack = engine::GameObject::Create("Test tube rack");
    rack->transform()->SetPosition(kTestTubePivot + kRack);
    rack->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.4f, 0.3f});
    auto* rest = engine::GameObject::Create("Test tube rest");
    // Shares its position with the tube below, but is a separate object, so it stays put as the
    // minigame's start position while the tube is carried.
    rest->transform()->SetPosition(kTestTubePivot + kTubeRest);

    engine::GameObject* tubeObject = AddIdentified("Test tube", a.tubeId, kTestTubePivot + kTubeRest);
    tubeObject->SetLayer(engine::LayerMask::NameToLayer("ActionObjects"));
    auto* box = tubeObject->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({kTube, 2.0f * kTube, kTube});
    auto* tube = tubeObject->AddComponent<game::ActionObject>();
    auto* plane = engine::GameObject::Create("Test tube input plane");
    plane->transform()->SetPosition(kTestTubePivot + kTubeRest);
    plane->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
    tube->SetDefinedInputPlane(plane->AddComponent<game::InputPlaneMarker>());

    auto* mgObject = engine::GameObject::Create("Test tube task");
    auto* mg = mgObject->AddComponent<game::CH3_TestTubeMove>();
    mg->SetCompID(a.minigameId);
    mg->SetMgEndLogicHandlerID(a.handlerId);
    mg->SetMgEndSignalValue("test_tube_placed");
    mg->placeCollider = rack->GetComponent<engine::BoxCollider>();
    mg->startPosition = rest->transform();
    // Ties the tube to the task: without this entry the minigame is not among the tube's
    // receivers.
    tube->RecieverAnimators().emplace_back(mg);
    return mg;
}

}  // namespace content
