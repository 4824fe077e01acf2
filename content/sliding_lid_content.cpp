/*
 * Builds the lid in two halves that meet through the IDs in SlidingLidAssets. MakeSlidingLidAssets
 * makes the IDs, the stage and the logic that refers to pieces and cells by ID; AddSlidingLid then
 * creates the objects registered under them, so it needs the assets first. kStartCell drives both:
 * it places the pieces at the start and decides which of them the restore has to move.
 */
#include "content/sliding_lid_content.h"

#include <string>

#include "content/graph_builder.h"
#include "content/minigame_stage.h"
#include "content/puzzle_parts.h"
#include "content/scene_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/transform.h"
#include "foundation/identifiable_component.h"
#include "foundation/normalized_xy_curve.h"
#include "foundation/object_id.h"
#include "logic/scene/collider_manipulation_logic_node.h"
#include "logic/scene/game_object_linear_move_logic_node.h"
#include "logic/values/progress_value_node.h"
#include "logic/values/value_node_query_basic_logic_node.h"
#include "logic/verifiers/internal_call_event_verifier.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/action_object.h"
#include "puzzles/ch3/ch3_chest_mini_game.h"

namespace content {

namespace {

using game::NodeSlotEnum;
using Cell = game::CH3_ChestMiniGame::GridPosition;

constexpr int kPieces = 8;
constexpr float kCell = 0.25f, kLidPiece = 0.2f;
// Piece i belongs in cell i and the free cell in the last one; three slides from the solution, the
// pieces 3, 6 and 7 stand one cell on and the free cell is MIDDLE_LEFT.
constexpr int kStartCell[kPieces] = {0, 1, 2, 6, 4, 5, 7, 8};
// The one cell missing from kStartCell, so the two must change together. The solution runs piece 3
// from cell 6 to 3, piece 6 from 7 to 6 and piece 7 from 8 to 7, which leaves cell 8 free.
constexpr int kFreeStart = 3;

// Cells count row by row from the top left, with cell 4 on the pivot. Cell 6 is column 0, row 2,
// so it lies 0.25 left of the pivot and 0.25 below it, at (-0.25, 11.75, -10).
engine::Vector3 CellAt(int cell) {
    return kSlidingLidPivot + engine::Vector3(kCell * static_cast<float>(cell % 3 - 1), kCell * static_cast<float>(1 - cell / 3), 0.0f);
}

}  // namespace

SlidingLidAssets MakeSlidingLidAssets(const Placement& placement, ChapterFrame& chapter) {
    SlidingLidAssets a;
    for (int i = 0; i < kPieces; ++i) a.pieceIds.push_back(MakeId("SlidingLidPiece_" + std::to_string(i)));
    for (int i = 0; i < 9; ++i) a.cellIds.push_back(MakeId("SlidingLidCell_" + std::to_string(i)));
    // The graph and the solved value are used from here on, so this call has to stay ahead of
    // them.
    MakeMinigameStage(chapter, placement, a);

    // The lid does not gate its input on being entered: its pieces are touchable only while an
    // unsolved lid is looked at.
    auto& g = *a.graph;
    // Each call adds a new node listing all eight pieces, so switching on and switching off are
    // separate nodes.
    auto colliders = [&](game::ColliderManipulationOperationEnum op) {
        auto node = AddNode<game::ColliderManipulationLogicNode>(g);
        node->SetOperation(op);
        for (const auto& id : a.pieceIds) node->ListOfIDObjects()->List().push_back(id);
        return node;
    };
    auto enter = AddEntry<game::InternalCallEventVerifier>(g);
    enter->SetInternalCall(game::InternalCallEnum::StageEnter);
    auto notSolved = AddNode<game::ValueNodeQueryBasicLogicNode>(g);
    notSolved->SetQueryNode(a.solved);
    Connect(enter, notSolved);
    // S2 is the way out taken for an unsolved lid; on a solved one the pieces are not activated.
    Connect(notSolved, colliders(game::ColliderManipulationOperationEnum::Activate), NodeSlotEnum::S2);
    auto leave = AddEntry<game::InternalCallEventVerifier>(g);
    leave->SetInternalCall(game::InternalCallEnum::StageLeave);
    // Leaving asks no question: the pieces are switched off whether the lid is solved or not.
    Connect(leave, colliders(game::ColliderManipulationOperationEnum::Deactivate));

    // The lid keeps no books across a load: while the chapter loads, a solved lid gets the pieces
    // that started off their cells put in them.
    auto& start = *chapter.startGraph;
    // The moves are chained one behind the other, starting from the solved check, so an unsolved
    // lid runs none of them.
    std::shared_ptr<game::BaseGUILogicNode> last = AddSolvedAtLoad(start, a.solved);
    for (int i = 0; i < kPieces; ++i) {
        // Pieces 0, 1, 2, 4 and 5 start at home; only 3, 6 and 7 get a move.
        if (kStartCell[i] == i) continue;
        auto move = AddNode<game::GameObjectLinearMoveLogicNode>(start);
        move->SetObjectToMove(a.pieceIds[static_cast<std::size_t>(i)]);
        move->SetMoveToThisObject(a.cellIds[static_cast<std::size_t>(i)]);
        move->SetIncludeMovement(true);
        move->SetAtEndSetFinalValues(true);
        Connect(last, move);
        last = move;
    }
    return a;
}

// The cells come first because the slide and the grid fields keep pointers to their transforms.
// One slide serves all the pieces.
game::CH3_ChestMiniGame* AddSlidingLid(const SlidingLidAssets& a) {
    std::vector<engine::Transform*> cells;
    for (int i = 0; i < 9; ++i)
        cells.push_back(AddIdentified("Lid cell " + std::to_string(i), a.cellIds[static_cast<std::size_t>(i)], CellAt(i))->transform());

    auto* pieces = engine::GameObject::Create("Lid pieces")->transform();
    auto tuning = engine::MakeAsset<game::AnimatorMovableSimpleData>("Lid slide tuning");
    tuning->SetSpeed(game::NormalizedXYCurve(0.25f, 2.5f));
    tuning->SetSnapSpeed(game::NormalizedXYCurve(0.25f, 2.5f));
    tuning->SetMinimalMovement(0.001f);
    tuning->SetMinimalSnappingMovement(0.001f);
    auto* slideObject = engine::GameObject::Create("Lid slide");
    auto* slide = slideObject->AddComponent<game::ActionAnimatorTriggerMovableLinear>();
    slide->SetAnimatorData_MovableSimple(tuning);
    slide->SetStartObject(cells[kFreeStart]);  // set again at every grab
    slide->SetEndObject(cells[kFreeStart]);
    slide->SetInitObjectPositionOnStartUp(false);
    // The two ranges meet half way: a slide let go at 0.3 returns to its start, one let go at 0.7
    // goes on to the end.
    slide->SetSnaps({PhaseRange("Lid slide back", 0.0f, 0.5f, 0.0f), PhaseRange("Lid slide home", 1.0f, 0.0f, 0.5f)});

    auto* mgObject = engine::GameObject::Create("Lid minigame");
    auto* mg = mgObject->AddComponent<game::CH3_ChestMiniGame>();
    mg->SetCompID(a.minigameId);
    mg->SetMgEndLogicHandlerID(a.handlerId);
    mg->SetMgEndSignalValue("lid_solved");
    mg->SetMainLinearAnimator(slide);
    std::vector<game::CH3_ChestMiniGame::GridField> fields;
    for (int i = 0; i < kPieces; ++i) {
        // The piece's number is its home cell, while this is where it stands at first: piece 3
        // starts in cell 6 and has 3 as its final position.
        const int at = kStartCell[i];
        game::ActionObject* piece = AddTouchablePiece("Lid piece " + std::to_string(i), CellAt(at), kLidPiece, pieces);
        piece->gameObject()->AddComponent<game::IdentifiableComponent>()->SetCompID(a.pieceIds[static_cast<std::size_t>(i)]);
        // A piece reports to the minigame rather than to the slide, which is shared and belongs to
        // no single piece.
        piece->RecieverAnimators().emplace_back(mg);
        game::CH3_ChestMiniGame::GridField f;
        f.actionObject = piece;
        f.startAnimatorPosition = cells[static_cast<std::size_t>(at)];
        f.startGridPosition = static_cast<Cell>(at);
        f.finalPosition = static_cast<Cell>(i);
        fields.push_back(f);
    }
    // The free cell is a field as well, with no action object set, so nine fields cover the nine
    // cells. Its final position is the one no piece claims.
    game::CH3_ChestMiniGame::GridField free;
    free.startAnimatorPosition = cells[kFreeStart];
    free.startGridPosition = static_cast<Cell>(kFreeStart);
    free.finalPosition = Cell::BOTTOM_RIGHT;
    fields.push_back(free);
    mg->SetGridFields(std::move(fields));
    return mg;
}

}  // namespace content
