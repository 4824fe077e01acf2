#pragma once
// The sample chapter's pipe: a two-segment pipe with a handle on a stage of its own, entered by a tap
// on the pipe door in the hall. The handle turns the upper segment a quarter to the left, goes down
// through the lower segment's left rail and turns that one a quarter back. Solving it is a checkpoint;
// while the chapter loads, a solved pipe is put back in its solved pose and never entered again.

#include <memory>

#include "engine/math/vector3.h"

namespace game {
class BaseGUILogicNode;
class CH6_Pipe1MGActionAnimator;
class LogicGraph;
class ObjectID;
class ProgressValueNode;
class Stage;
}  // namespace game

namespace content {

struct ChapterAssets;

struct PipesAssets {
    std::shared_ptr<game::Stage> stage;
    std::shared_ptr<game::ObjectID> stageId, handlerId, minigameId, doorId, handleId, handleSolvedId, upperId, lowerId;
    std::shared_ptr<game::LogicGraph> graph;
    std::shared_ptr<game::ProgressValueNode> solved;
};

// Where the pipe's stage looks: far to the side, out of every other view and beyond the reach of its presses.
inline constexpr engine::Vector3 kPipesPivot{60.0f, 1.0f, 0.0f};

// Makes the stage and its graph, links it with the hall and adds the restore to the start graph.
PipesAssets MakePipesAssets(ChapterAssets& chapter);

// The hall's check of a tap on the pipe door: it opens the pipe's stage, anywhere else it goes on at
// the node `elsewhere` (the next door's check). Returns the check, to be chained after another door.
std::shared_ptr<game::BaseGUILogicNode> AddPipesHallTap(game::LogicGraph& hall, const PipesAssets& pipes,
                                                        const std::shared_ptr<game::BaseGUILogicNode>& elsewhere);

// The pipe door in the hall, the stage, and the puzzle.
void AddPipesToChapter(const ChapterAssets& chapter);

// The puzzle alone, registered under the ids of a.
game::CH6_Pipe1MGActionAnimator* AddPipes(const PipesAssets& a);

}  // namespace content
