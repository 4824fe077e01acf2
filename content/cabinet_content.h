#pragma once
// The sample chapter's cabinet: a disc puzzle on a stage of its own, entered by a tap on the cabinet
// in the hall. One tile must be carried round by the disc to the far line. Solving it is a checkpoint;
// while the chapter loads, a solved cabinet is put back in its solved pose and never entered again.

#include <memory>

#include "content/minigame_stage.h"
#include "engine/math/vector3.h"

namespace game {
class BaseGUILogicNode;
class CH2_CabinetDisc_MG_ActionAnimator;
class LogicGraph;
class ObjectID;
class ProgressValueNode;
class Stage;
}  // namespace game

namespace content {

struct ChapterAssets;

struct CabinetAssets {
    std::shared_ptr<game::Stage> stage;
    std::shared_ptr<game::ObjectID> stageId, handlerId, minigameId, doorId, tileId, tileSolvedId, discId;
    std::shared_ptr<game::LogicGraph> graph;
    std::shared_ptr<game::ProgressValueNode> solved;
};

// Where the cabinet's stage looks; the disc turns about its centre.
inline constexpr engine::Vector3 kCabinetPivot{0.0f, 1.0f, 10.0f};

// Makes the stage and its graph, links it with the hall and adds the restore to the start graph.
CabinetAssets MakeCabinetAssets(ChapterAssets& chapter);

// The hall's tap: on the cabinet it opens the cabinet's stage, anywhere else it goes to `elsewhere`.
void AddHallTap(game::LogicGraph& hall, const CabinetAssets& cabinet, const std::shared_ptr<game::ObjectID>& elsewhere);
// The same, going on at node `elsewhere` (the next door's check) when the tap misses the cabinet.
void AddHallTap(game::LogicGraph& hall, const CabinetAssets& cabinet, const std::shared_ptr<game::BaseGUILogicNode>& elsewhere);

// The cabinet in the hall, its stage, and the puzzle.
void AddCabinetToChapter(const ChapterAssets& chapter);

// The puzzle alone: the disc, its lines, the tile and the minigame, registered under the ids of a.
game::CH2_CabinetDisc_MG_ActionAnimator* AddCabinetDisc(const CabinetAssets& a);

}  // namespace content
