/*
 * Builds the chest puzzle in two steps: first the stage, ids and logic graph, then the scene
 * objects that carry those ids. The graph reaches the minigame and the arrow colliders by id, so
 * the objects must be built from the same assets value. Arrow taps go to the minigame, which moves
 * the marker; its signals come back to the graph, where one resets the lid and another records the
 * solved value and shuts the puzzle. That value also guards entry, which is why a solved chest
 * stays inactive.
 */
#include "content/chest_content.h"

#include <string>

#include "content/component_layout.h"
#include "content/graph_builder.h"
#include "content/method_call.h"
#include "content/minigame_stage.h"
#include "content/scene_parts.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/layer_mask.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/transform.h"
#include "foundation/identifiable_component.h"
#include "foundation/object_id.h"
#include "frontend/audio/audio_manager.h"
#include "logic/reflection/reflection_logic_node.h"
#include "logic/scene/collider_manipulation_logic_node.h"
#include "logic/scene/raycast_id_object_logic_node.h"
#include "logic/values/progress_value_node.h"
#include "logic/values/value_graph.h"
#include "logic/values/value_node_query_basic_logic_node.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "logic/verifiers/input_call_event_verifier.h"
#include "logic/verifiers/internal_call_event_verifier.h"
#include "objects/action_object.h"
#include "player/input/input_plane_marker.h"
#include "progress/stages/set_stage_logic_node.h"
#include "progress/stages/stage.h"
#include "puzzles/ch5/ch5_chest_mini_game_base.h"
#include "puzzles/contract/minigame_operation_logic_node.h"

namespace content {

namespace {

using LidLayout = ComponentLayout<game::CH5_ChestMiniGameBase>;

using game::NodeSlotEnum;

// The lid: two rows of ten tiles 0.12 apart around the pivot. 'S' the start, 'o' open, 'U' special,
// '#' closed. The way through: right, right, down, up.
constexpr const char* kLid[2] = {"SoU#######", "##o#######"};
// The tile grid ends 4.5 * 0.12 + 0.06 = 0.60 right of the pivot, and the left arrow's box spans
// 0.60 to 0.70, so a larger tile or arrow would make them overlap.
constexpr float kTile = 0.12f, kArrow = 0.1f;
// The order is up, down, right, left, the same for names, places, ids and the four assignments on
// the chest; change one alone and a button would walk the marker the wrong way.
const char* const kArrowNames[4] = {"Chest arrow up", "Chest arrow down", "Chest arrow right", "Chest arrow left"};
const engine::Vector3 kArrowAt[4] = {{0.9f, 0.25f, 0.0f}, {0.9f, -0.25f, 0.0f}, {1.15f, 0.0f, 0.0f}, {0.65f, 0.0f, 0.0f}};

engine::Vector3 OnLid(float x, float y) { return kChestPivot + engine::Vector3(x, y, 0.0f); }
// Centres the grid on the pivot with row 0 on top: row 0, column 0 lies at (-0.54, 0.06) from it,
// and row 1, column 2 at (-0.30, -0.06).
engine::Vector3 TileAt(int row, int column) {
    return OnLid((static_cast<float>(column) - 4.5f) * kTile, (0.5f - static_cast<float>(row)) * kTile);
}

// A button whose collider stays off until the chest is entered; registered under id.
game::ActionObject* Arrow(const char* name, engine::Vector3 at, const std::shared_ptr<game::ObjectID>& id) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->SetLayer(engine::LayerMask::NameToLayer("ActionObjects"));
    go->AddComponent<game::IdentifiableComponent>()->SetCompID(id);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({kArrow, kArrow, kArrow});
    box->SetEnabled(false);
    auto* arrow = go->AddComponent<game::ActionObject>();
    auto* plane = engine::GameObject::Create(std::string(name) + " input plane");
    plane->transform()->SetPosition(at);
    plane->transform()->SetRotation(engine::Quaternion::Euler(-90, 0, 0));
    arrow->SetDefinedInputPlane(plane->AddComponent<game::InputPlaneMarker>());
    return arrow;
}

std::shared_ptr<game::ColliderManipulationLogicNode> Arrows(game::LogicGraph& g, const ChestAssets& a,
                                                           game::ColliderManipulationOperationEnum operation) {
    auto node = AddNode<game::ColliderManipulationLogicNode>(g);
    node->SetOperation(operation);
    for (const auto& id : a.arrowIds) node->ListOfIDObjects()->List().push_back(id);
    return node;
}

}  // namespace

ChestAssets MakeChestAssets(const Placement& placement, ChapterFrame& chapter) {
    ChestAssets a;
    MakePlacementIds(placement, a);
    a.stage = MakePuzzleStage(chapter, placement.stage);
    const char* arrowIds[4] = {"ChestArrowUp_1", "ChestArrowDown_1", "ChestArrowRight_1", "ChestArrowLeft_1"};
    for (int i = 0; i < 4; ++i) a.arrowIds[i] = MakeId(arrowIds[i]);
    a.solved = MakeCheckpointValue(chapter, placement.solvedValue);

    // Entering plays the lid until it is solved; leaving ends it; a tap beside the arrows looks back
    // (a quick press on an arrow is a tap too).
    a.graph = engine::MakeAsset<game::LogicGraph>(placement.stage + " graph");
    auto& g = *a.graph;
    auto minigame = [&](game::MinigameOperationEnum op) { return MinigameOperation(g, a.minigameId, op); };
    using Collider = game::ColliderManipulationOperationEnum;
    auto enter = AddEntry<game::InternalCallEventVerifier>(g);
    enter->SetInternalCall(game::InternalCallEnum::StageEnter);
    auto notSolved = AddNode<game::ValueNodeQueryBasicLogicNode>(g);
    notSolved->SetQueryNode(a.solved);
    auto play = minigame(game::MinigameOperationEnum::Enter);
    Connect(enter, notSolved);
    // S2 is the branch for a value not set: a solved chest stops at the query, so neither the
    // minigame nor the arrows are switched on.
    Connect(notSolved, play, NodeSlotEnum::S2);
    Connect(play, Arrows(g, a, Collider::Activate));
    auto leave = AddEntry<game::InternalCallEventVerifier>(g);
    leave->SetInternalCall(game::InternalCallEnum::StageLeave);
    // Leaving is not guarded by the solved value, so Exit also arrives for a chest that was solved
    // earlier and did not start this time.
    auto stop = minigame(game::MinigameOperationEnum::Exit);
    Connect(leave, stop);
    Connect(stop, Arrows(g, a, Collider::Deactivate));
    auto tap = AddEntry<game::InputCallEventVerifier>(g);
    tap->SetInputCall(game::InputCallEnum::Click);
    auto onArrow = AddNode<game::RaycastIDObjectLogicNode>(g);
    for (const auto& id : a.arrowIds) onArrow->RaycastedObjectsIDs()->List().push_back(id);
    auto back = AddNode<game::SetStageLogicNode>(g);
    back->SetNewStageObjectID(chapter.hallId);
    Connect(tap, onArrow);
    // S2 here is the branch for a tap that hit none of the listed ids, so pressing an arrow keeps
    // the player at the lid.
    Connect(onArrow, back, NodeSlotEnum::S2);

    // A stuck marker (the chest's own name as signal) puts the lid back, by the chest's method.
    auto stuck = AddEntry<game::CustomSignalEventVerifier>(g);
    // Must equal the name of the lid's object made in AddTilePathChest; if only that object were
    // renamed, its stuck signal would find no entry here.
    stuck->SetCustomSignal("Chest lid");
    auto reset = AddMethodCall(g, a.minigameId, LidLayout::IndexOf<game::CH5_ChestMiniGameBase>(), "REFLNODE_resetMiniGame()");
    Connect(stuck, reset);

    // The end signal records the solved chest, which saves the chapter, and ends the puzzle.
    auto record = AddSolvedRecord(g, placement.endSignal, a.solved);
    auto end = minigame(game::MinigameOperationEnum::Exit);
    Connect(record, end);
    // Solving happens while the player is still at the chest, so the arrows must go off here too,
    // without waiting for the stage to be left.
    Connect(end, Arrows(g, a, Collider::Deactivate));
    return a;
}

// Needs the audio manager to be in the scene already, because the chest's sounds are added through
// its instance, and the ids from MakeChestAssets.
game::CH5_ChestMiniGameBase* AddTilePathChest(const ChestAssets& a) {
    auto base = engine::MakeAsset<engine::Material>("Chest tile");
    auto special = engine::MakeAsset<engine::Material>("Chest tile special");
    auto* root = engine::GameObject::Create("Chest tiles");
    game::CH5_TileBase* start = nullptr;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < game::CH5_ChestMiniGameBase::LIMIT_COLUMNS; ++column) {
            const char c = kLid[row][column];
            auto* go = engine::GameObject::Create("Chest tile " + std::to_string(row) + "," + std::to_string(column));
            go->transform()->SetParent(root->transform(), false);
            go->transform()->SetPosition(TileAt(row, column));
            // Closed tiles start turned over, half a turn about x, to agree with the CLOSED state
            // set below; pose and state must change together.
            if (c == '#') go->transform()->SetLocalRotation(engine::Quaternion::Euler(180, 0, 0));
            go->AddComponent<engine::Renderer>()->SetSharedMaterial(c == 'U' ? special : base);
            auto* tile = go->AddComponent<game::CH5_TileBase>();
            tile->tileState = c == '#' ? game::CH5_TileStateEnum::CLOSED
                                       : c == 'U' ? game::CH5_TileStateEnum::UNIQUE : game::CH5_TileStateEnum::OPENED;
            if (c == 'S') start = tile;
        }
    auto* marker = engine::GameObject::Create("Chest marker");
    // Placed by hand at row 0, column 0. The start tile is found by its letter but this position
    // is not, so moving 'S' in kLid means changing this too.
    marker->transform()->SetPosition(TileAt(0, 0));

    game::ActionObject* arrows[4];
    for (int i = 0; i < 4; ++i) arrows[i] = Arrow(kArrowNames[i], kChestPivot + kArrowAt[i], a.arrowIds[i]);
    auto* go = engine::GameObject::Create("Chest lid");
    auto* chest = std::get<0>(LidLayout::AddTo(*go));
    chest->SetCompID(a.minigameId);
    chest->SetMgEndLogicHandlerID(a.handlerId);
    chest->SetLogicHandlerIDForCustomSignals(a.handlerId);
    // Has to match the endSignal given in the placement, which the record entry listens for;
    // otherwise a solved chest would not be recorded.
    chest->SetMgEndSignalValue("chest_solved");
    chest->startTile = start;
    chest->mainTile = marker;
    chest->rootTiles = root;
    chest->UP_ARROW = arrows[0];
    chest->DOWN_ARROW = arrows[1];
    chest->RIGHT_ARROW = arrows[2];
    chest->LEFT_ARROW = arrows[3];
    chest->animationClip0 = std::make_shared<engine::AnimationClip>("Chest tile shake closed", 0.2f);
    chest->animationClip180 = std::make_shared<engine::AnimationClip>("Chest tile shake open", 0.2f);
    chest->finishAnimation0 = std::make_shared<engine::AnimationClip>("Chest tile shine closed", 0.3f);
    chest->finishAnimation180 = std::make_shared<engine::AnimationClip>("Chest tile shine open", 0.3f);
    chest->baseMaterial = base;
    chest->specialMaterial = special;
    // Makes the chest the receiver of each arrow's actions; without it a tap would hit the button
    // but not move the marker.
    for (game::ActionObject* arrow : arrows) arrow->RecieverAnimators().emplace_back(chest);
    // The chest's sounds join the chapter's catalogue.
    using Chest = game::CH5_ChestMiniGameBase;
    for (const char* sound : {Chest::MOVEMENT_TAIL, Chest::ROTATE_TAIL, Chest::MAGNETIC_TAIL, Chest::SPECIAL_TAIL, Chest::FINISH_TAIL})
        game::AudioManager::Instance()->AddAudioItem(false, std::make_shared<engine::AudioClip>(sound, 0.5f));
    return chest;
}

}  // namespace content
