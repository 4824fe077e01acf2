#pragma once
// The sample chapter's fluid tanks: three tanks on a stage of their own, entered by a tap on the tank
// door in the hall. Two pours bring them to their solution; the solved tanks are a checkpoint, and while
// the chapter loads a graph shows solved tanks solved again and the stage no longer enters the puzzle.

#include <memory>

#include "engine/math/vector3.h"

namespace game {
class BaseGUILogicNode;
class CH6_TimeshiftFluidMGActionAnimator;
class LogicGraph;
class ObjectID;
class ProgressValueNode;
class Stage;
}  // namespace game

namespace content {

struct ChapterAssets;

struct TanksAssets {
    std::shared_ptr<game::Stage> stage;
    std::shared_ptr<game::ObjectID> stageId, handlerId, minigameId, doorId;
    std::shared_ptr<game::LogicGraph> graph;
    std::shared_ptr<game::ProgressValueNode> solved;
};

// Where the tanks' stage looks: out of sight of the other stages.
inline constexpr engine::Vector3 kTanksPivot{0.0f, 1.0f, -40.0f};

// Makes the stage and its graph, links it with the hall and adds the restore to the start graph.
TanksAssets MakeTanksAssets(ChapterAssets& chapter);

// The hall's test of a tap on the tank door: the door opens the tanks' stage, anything else goes to
// the stage `elsewhere`. Returns the test, to be chained after the previous door's miss.
std::shared_ptr<game::BaseGUILogicNode> AddTanksDoorTap(game::LogicGraph& hall, const TanksAssets& tanks,
                                                        const std::shared_ptr<game::ObjectID>& elsewhere);

// The door in the hall, the stage and the puzzle.
void AddTanksToChapter(const ChapterAssets& chapter);

// The puzzle alone: selectors, valve, tank columns and the minigame, registered under the ids of a.
game::CH6_TimeshiftFluidMGActionAnimator* AddTanks(const TanksAssets& a);

}  // namespace content
