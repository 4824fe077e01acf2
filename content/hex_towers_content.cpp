/*
 * Sets up a three-tower stacking puzzle and the two graph chains around it: one that records the
 * win and leaves, and one that rebuilds the solved pose at load. MakeHexTowersAssets creates the
 * ids and wires nodes to them; AddHexTowers must then be given the same assets, so that the
 * pieces, towers and solved-place markers exist under those ids. PiecePlace is the common source
 * of positions, which keeps the start pose, the drop places and the restored pose on one grid.
 */
#include "content/hex_towers_content.h"

#include "content/cabinet_content.h"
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
#include "puzzles/ch2/ch2_hex_towers_mg_action_animator.h"
#include "puzzles/contract/minigame_operation_logic_node.h"

namespace content {

namespace {


// The plan, in units from the stage's centre: towers West, Middle and East 0.6 apart; the k-th piece
// from the base at kBase + k x kStep, the pin above the pieces.
constexpr float kTowerStep = 0.6f, kBase = -0.2f, kStep = 0.1f, kPinBase = 0.15f;
// The index is the tower's number throughout: it picks the id, the column in PiecePlace and the
// entry in the minigame's tower list.
const char* const kTowerNames[3] = {"West", "Middle", "East"};

engine::Vector3 OnStage(float x, float y) { return kHexTowersPivot + engine::Vector3(x, y, 0.0f); }

engine::GameObject* Placed(const std::string& name, engine::Vector3 at) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go;
}

// A tower the finger grabs and drops on, with its input plane facing the camera.
game::ActionObject* TowerPiece(const std::string& name, const std::shared_ptr<game::ObjectID>& id, engine::Vector3 at) {
    // The trigger box is 0.3 wide on a spacing of 0.6, so neighbours do not overlap. Its height of
    // 0.5 about the middle place runs from -0.35 to 0.15 and takes in the three piece places at
    // -0.2, -0.1 and 0.
    engine::GameObject* go = AddIdentified(name, id, at);
    go->SetLayer(engine::LayerMask::NameToLayer("ActionObjects"));
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({0.3f, 0.5f, 0.1f});
    auto* tower = go->AddComponent<game::ActionObject>();
    engine::GameObject* plane = Placed(name + " input plane", at);
    // A quarter turn about x lays the plane's y axis along the view axis.
    plane->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
    tower->SetDefinedInputPlane(plane->AddComponent<game::InputPlaneMarker>());
    return tower;
}

engine::Vector3 PiecePlace(int tower, int k) { return OnStage(kTowerStep * static_cast<float>(tower - 1), kBase + kStep * static_cast<float>(k)); }

// Returns the node unconnected, so the caller decides when it runs; the ending and the restore
// each put one in their own graph.
std::shared_ptr<game::ColliderManipulationLogicNode> SwitchTowersOff(game::LogicGraph& g, const HexTowersAssets& a) {
    auto off = AddNode<game::ColliderManipulationLogicNode>(g);
    off->SetOperation(game::ColliderManipulationOperationEnum::Deactivate);
    for (const auto& id : a.towerIds) off->ListOfIDObjects()->List().push_back(id);
    return off;
}

}  // namespace

HexTowersAssets MakeHexTowersAssets(const Placement& placement, ChapterFrame& chapter) {
    HexTowersAssets a;
    // Gives HexTowerWest_1, HexTowerMiddle_1 and HexTowerEast_1.
    for (int i = 0; i < 3; ++i) a.towerIds[i] = MakeId(std::string("HexTower") + kTowerNames[i] + "_1");
    a.smallId = MakeId("HexSmall_1");
    a.bigId = MakeId("HexBig_1");
    a.smallSolvedId = MakeId("HexSmallSolved_1");
    a.bigSolvedId = MakeId("HexBigSolved_1");
    // With LeftToCaller the ending is wired below, which lets the towers be switched off between
    // the record and the exit. The call comes first because a.graph and a.solved are used right
    // after it.
    MakeMinigameStage(chapter, placement, a, MinigameEnd::LeftToCaller);

    // The end signal records the solved towers, which saves the chapter, and puts the towers out of reach.
    auto& g = *a.graph;
    auto record = AddSolvedRecord(g, placement.endSignal, a.solved);
    auto off = SwitchTowersOff(g, a);
    Connect(record, off);
    Connect(off, MinigameOperation(g, a.minigameId, game::MinigameOperationEnum::Exit));

    // While the chapter loads, solved towers get both pieces back on the east tower, out of reach.
    auto& start = *chapter.startGraph;
    auto wasSolved = AddSolvedAtLoad(start, a.solved);
    // The target is a marker object and not a position, so AddHexTowers has to register the two
    // solved places for the restore to have somewhere to move the pieces.
    auto move = [&](const std::shared_ptr<game::ObjectID>& piece, const std::shared_ptr<game::ObjectID>& place) {
        auto node = AddNode<game::GameObjectLinearMoveLogicNode>(start);
        node->SetObjectToMove(piece);
        node->SetMoveToThisObject(place);
        node->SetIncludeMovement(true);
        node->SetAtEndSetFinalValues(true);
        return node;
    };
    auto big = move(a.bigId, a.bigSolvedId);
    auto small = move(a.smallId, a.smallSolvedId);
    auto restoredOff = SwitchTowersOff(start, a);
    Connect(wasSolved, big);
    Connect(big, small);
    Connect(small, restoredOff);
    return a;
}

game::CH2_HexTowers_MG_ActionAnimator* AddHexTowers(const HexTowersAssets& a) {
    // Their places once solved: both on the east tower, the big one at the base.
    AddIdentified("Hex big solved", a.bigSolvedId, PiecePlace(2, 0));
    // One step above the big piece's marker, the same order as in the starting stack.
    AddIdentified("Hex small solved", a.smallSolvedId, PiecePlace(2, 1));
    const game::CH2_HexTowers_MG_HexDesc big{AddIdentified("Hex big", a.bigId, PiecePlace(0, 0)), 2};
    const game::CH2_HexTowers_MG_HexDesc small{AddIdentified("Hex small", a.smallId, PiecePlace(0, 1)), 1};

    auto* mgObject = engine::GameObject::Create("Hex towers minigame");
    // Made before the towers, since each tower lists it as a receiver.
    auto* mg = mgObject->AddComponent<game::CH2_HexTowers_MG_ActionAnimator>();
    mg->SetCompID(a.minigameId);
    mg->SetMgEndLogicHandlerID(a.handlerId);
    mg->SetMgEndSignalValue("hex_towers_solved");
    // Sized at once, so the reference taken in the loop stays valid while the entries are filled.
    std::vector<game::CH2_HexTowers_MG_TowerDesc> towers(3);
    for (int i = 0; i < 3; ++i) {
        const std::string name = std::string("Hex tower ") + kTowerNames[i];
        game::CH2_HexTowers_MG_TowerDesc& tower = towers[i];
        tower.TowerActionObject = TowerPiece(name, a.towerIds[i], PiecePlace(i, 1));
        tower.TowerActionObject->RecieverAnimators().emplace_back(mg);
        const float x = kTowerStep * static_cast<float>(i - 1);
        // A tower gets three places although there are two pieces. The pin places lie 0.35 above
        // the piece places, at 0.15, 0.25 and 0.35, and the pin starts at the highest.
        for (int k = 0; k < 3; ++k) {
            tower.PositionsFromBase.emplace_back(Placed(name + " place " + std::to_string(k), PiecePlace(i, k)));
            tower.PinPositionsFromBase.emplace_back(
                Placed(name + " pin " + std::to_string(k), OnStage(x, kPinBase + kStep * static_cast<float>(k))));
        }
        tower.PinGameObject = Placed(name + " pin", OnStage(x, kPinBase + 2.0f * kStep));
    }
    // Listed from the base up, matching PiecePlace(0, 0) for the big piece and PiecePlace(0, 1)
    // for the small one.
    towers[0].InitPushOnTower = {big, small};
    // Set on the east tower alone: both pieces there finish the game.
    towers[2].NumberOfHexesForFinishGame = 2;
    mg->SetAllTowers(std::move(towers));
    return mg;
}

}  // namespace content
