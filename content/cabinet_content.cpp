/*
 * Builds a puzzle in which a tile slides along an outer line into a slot of a disc, a half turn of
 * the disc carries it across, and it slides out on the opposite side. MakeCabinetAssets comes
 * first: it makes the ids and adds nodes to the chapter's start graph that restore a solved
 * puzzle. AddCabinetDisc then creates the scene objects under those ids. The graph refers to tile,
 * marker and disc by id, so both functions must work from the same CabinetAssets.
 */
#include "content/cabinet_content.h"

#include "content/graph_builder.h"
#include "content/puzzle_parts.h"
#include "content/minigame_stage.h"
#include "content/scene_parts.h"
#include "engine/layer_mask.h"
#include "engine/physics/box_collider.h"
#include "engine/transform.h"
#include "foundation/identifiable_component.h"
#include "foundation/normalized_xy_curve.h"
#include "foundation/object_id.h"
#include "logic/scene/game_object_linear_move_logic_node.h"
#include "logic/verifiers/input_call_event_verifier.h"
#include "objects/action_animator_multi_linear.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/action_object.h"
#include "objects/animator_movable_angular_data.h"
#include "objects/logic_nodes/init_simple_action_animator_logic_node.h"
#include "objects/phase_info.h"
#include "player/input/input_plane_marker.h"
#include "progress/stages/set_stage_logic_node.h"
#include "puzzles/ch2/ch2_cabinet_disc_mg_action_animator.h"

namespace content {

namespace {


// The puzzle's plan, in units from the disc's centre: the outer lines E and W lead into the slot
// lines SE and SW of the disc, which turns by half a turn from "east" to "west".
constexpr float kOuter = 0.9f, kMouth = 0.3f, kInner = 0.06f, kKnob = 0.24f, kPiece = 0.06f;

engine::Vector3 OnDisc(float x, float y) { return kCabinetPivot + engine::Vector3(x, y, 0.0f); }

// Phase 0 lies at fromX and phase 1 at toX. The callers pass the outer end first, so phase rises
// towards the disc's centre on both sides: phase 0.5 is x = 0.6 on E (0.9 to 0.3) and x = -0.6 on
// W.
game::ActionAnimatorTriggerMovableLinear* Line(const char* name, float fromX, float toX,
                                               const std::shared_ptr<game::AnimatorMovableSimpleData>& tuning) {
    auto* start = engine::GameObject::Create(std::string(name) + "Start")->transform();
    auto* end = engine::GameObject::Create(std::string(name) + "End")->transform();
    start->SetPosition(OnDisc(fromX, 0.0f));
    end->SetPosition(OnDisc(toX, 0.0f));
    auto* go = engine::GameObject::Create(std::string("Cabinet line ") + name);
    auto* linear = go->AddComponent<game::ActionAnimatorTriggerMovableLinear>();
    linear->SetStartObject(start);
    linear->SetEndObject(end);
    linear->SetAnimatorData_MovableSimple(tuning);
    linear->SetInitObjectPositionOnStartUp(false);
    return linear;
}

}  // namespace

CabinetAssets MakeCabinetAssets(const Placement& placement, ChapterFrame& chapter) {
    CabinetAssets a;
    a.tileId = MakeId("CabinetTile_1");
    a.tileSolvedId = MakeId("CabinetTileSolved_1");
    a.discId = MakeId("CabinetDisc_1");
    // Fills in the solved value that the restore below reads, so it has to stay ahead of it.
    MakeMinigameStage(chapter, placement, a);

    // While the chapter loads, a solved cabinet gets its tile on the far line and its disc turned.
    auto& start = *chapter.startGraph;
    auto wasSolved = AddSolvedAtLoad(start, a.solved);
    auto tile = AddNode<game::GameObjectLinearMoveLogicNode>(start);
    tile->SetObjectToMove(a.tileId);
    // The target is the marker AddCabinetDisc puts at x = -0.6, turned by 180 degrees; position
    // and rotation are both taken over, since the solved tile is defined by both.
    tile->SetMoveToThisObject(a.tileSolvedId);
    tile->SetIncludeMovement(true);
    tile->SetIncludeRotation(true);
    tile->SetAtEndSetFinalValues(true);
    auto disc = AddNode<game::InitSimpleActionAnimatorLogicNode>(start);
    disc->SetSimpleActionAnimatorID(a.discId);
    // Phase 1 is the disc's end angle of 180 degrees, its west position, which matches a tile
    // lying on W.
    disc->SetNewPhase(1.0f);
    disc->SetMoveActionObject(true);
    Connect(wasSolved, tile);
    Connect(tile, disc);
    return a;
}

game::CH2_CabinetDisc_MG_ActionAnimator* AddCabinetDisc(const CabinetAssets& a) {
    // The tile's place once solved: on the far line, half a turn round.
    AddIdentified("Cabinet tile solved", a.tileSolvedId, OnDisc(-(kOuter + kMouth) / 2.0f, 0.0f))
        ->transform()
        ->SetRotation(engine::Quaternion::Euler(0, 0, 180));

    auto* tiles = engine::GameObject::Create("Cabinet tiles")->transform();
    auto* discObject = engine::GameObject::Create("Cabinet disc");
    discObject->transform()->SetPosition(kCabinetPivot);
    auto* disc = discObject->AddComponent<game::ActionAnimatorTriggerMovableAngular>();
    game::ActionObject* knob = AddTouchablePiece("Cabinet knob", OnDisc(0.0f, kKnob), kPiece, discObject->transform());
    disc->SetCompID(a.discId);
    disc->SetAnimationPivot(discObject->transform());
    disc->SetUpType(game::AngularUpTypeEnum::UpIs_Z);
    disc->SetAnimatedActionObject(knob);
    auto discTuning = engine::MakeAsset<game::AnimatorMovableAngularData>("Cabinet disc tuning");
    discTuning->SetSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
    discTuning->SetSnapSpeed(game::NormalizedXYCurve(90.0f, 900.0f));
    discTuning->SetMinimalMovement(0.01f);
    discTuning->SetMinimalSnappingMovement(0.001f);
    disc->SetAnimatorData_MovableAngular(discTuning);
    disc->SetAnimatorData_MovableSimple(discTuning);
    disc->SetEndAngle(180.0f);
    // The two ranges meet at phase 0.5, a turn of 90 degrees, and leave no gap between the ends:
    // phase 0.3, or 54 degrees, falls to east.
    disc->SetSnaps({PhaseRange("Cabinet disc east", 0.0f, 0.5f, 0.0f), PhaseRange("Cabinet disc west", 1.0f, 0.0f, 0.5f)});

    auto lineTuning = engine::MakeAsset<game::AnimatorMovableSimpleData>("Cabinet line tuning");
    lineTuning->SetSpeed(game::NormalizedXYCurve(0.3f, 3.0f));
    lineTuning->SetMinimalMovement(0.001f);
    // E ends and SE starts at x = 0.3, so the tile changes line without a jump; W and SW meet
    // likewise at -0.3. The half turn lays SE's span, 0.3 to 0.06, onto SW's, -0.3 to -0.06.
    auto* east = Line("E", kOuter, kMouth, lineTuning);
    auto* slotEast = Line("SE", kMouth, kInner, lineTuning);
    auto* west = Line("W", -kOuter, -kMouth, lineTuning);
    auto* slotWest = Line("SW", -kMouth, -kInner, lineTuning);
    // The mouth is the last tenth of an outer line, on E from x = 0.36 to 0.3; from there the tile
    // goes over to phase 0 of the slot line.
    auto intoSlot = PhaseRange("Cabinet slot mouth", 1.0f, 0.0f, 0.1f);
    auto slotStart = PhaseRange("Cabinet slot start", 0.0f, 0.0f, 0.0f);
    game::ActionObject* tile = AddTouchablePiece("Cabinet tile", OnDisc((kOuter + kMouth) / 2.0f, 0.0f), kPiece, tiles);
    tile->gameObject()->AddComponent<game::IdentifiableComponent>()->SetCompID(a.tileId);

    auto* linesObject = engine::GameObject::Create("Cabinet lines");
    auto* lines = linesObject->AddComponent<game::ActionAnimatorMultiLinear>();
    // These names are plain strings repeated by the starting line, the disc positions and the
    // tile's description, so a rename has to reach them all. The slot lines list no way on;
    // SetAllDiscPositions pairs each slot with its outer line.
    lines->SetDesignLines({{"E", false, east, {{intoSlot, slotEast, slotStart}}, {"SE"}},
                           {"SE", false, slotEast, {}, {}},
                           {"W", false, west, {{intoSlot, slotWest, slotStart}}, {"SW"}},
                           {"SW", false, slotWest, {}, {}}});
    lines->SetStartingLineID("E");

    auto* mgObject = engine::GameObject::Create("Cabinet disc minigame");
    auto* mg = mgObject->AddComponent<game::CH2_CabinetDisc_MG_ActionAnimator>();
    mg->SetCompID(a.minigameId);
    mg->SetMgEndLogicHandlerID(a.handlerId);
    mg->SetLogicHandlerIDForCustomSignals(a.handlerId);
    mg->SetMgEndSignalValue("cabinet_solved");
    mg->SetTilesMultilinearAnimator(lines);
    mg->SetDiscActionObject(knob);
    mg->SetDiscAngularAnimator(disc);
    mg->SetDiscTransform(discObject->transform());
    mg->SetTilesParentTransform(tiles);
    mg->TileCanExitOnlyWhereItWasLoaded = false;  // the tile leaves where the turn brought it
    auto nextToSlot = PhaseRange("Cabinet next to slot", 0.85f, 0.0f, 0.0f);
    // The tolerance of 0.02 is 3.6 degrees of the half turn, much narrower than the snap ranges,
    // so a disc still on its way to an end is not yet at it.
    mg->SetAllDiscPositions({{"east", {PhaseRange("Cabinet at east", 0.0f, 0.02f, 0.0f)}, "SE", "E", nextToSlot},
                             {"west", {PhaseRange("Cabinet at west", 1.0f, 0.0f, 0.02f)}, "SW", "W", nextToSlot}});
    game::CH2_CabinetDisc_MG_TileDesc desc;
    desc.TileActionObject = tile;
    desc.LastMultilinearPart = "E";
    // Phase 0.5 of E is x = 0.6, where the tile was created above; the two have to change
    // together.
    desc.LastMultilinearPhase = 0.5f;
    // The tile is in place from phase 0.4 to 0.6 of W, x = -0.66 to -0.54, around the solved
    // marker at -0.6.
    desc.CorrectList = {{"W", PhaseRange("Cabinet tile place", 0.5f, 0.1f, 0.1f)}};
    desc.CorrectGlobalZAngle = 180;
    desc.SignalToCorrect = "cabinet_tile_right";
    desc.SignalToInCorrect = "cabinet_tile_wrong";
    mg->SetAllTiles({desc});
    knob->RecieverAnimators().emplace_back(mg);
    tile->RecieverAnimators().emplace_back(mg);
    return mg;
}

}  // namespace content
