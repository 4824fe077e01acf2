#pragma once
// The sample chapter's pipe: a two-segment pipe with a handle on a stage of its own, entered by a tap
// on the pipe door in the hall. The handle turns the upper segment a quarter to the left, goes down
// through the lower segment's left rail and turns that one a quarter back. Solving it is a checkpoint;
// while the chapter loads, a solved pipe is put back in its solved pose and never entered again.

#include <memory>

#include "content/placement.h"
#include "engine/math/vector3.h"

namespace game {
class CH6_Pipe1MGActionAnimator;
}  // namespace game

namespace content {

struct PipesAssets : PlacedStage {
    std::shared_ptr<game::ObjectID> handleId, handleSolvedId, upperId, lowerId;
};

// Where the pipe's stage looks: far to the side, out of every other view and beyond the reach of its presses.
inline constexpr engine::Vector3 kPipesPivot{60.0f, 1.0f, 0.0f};

// Makes the stage and its graph, links it with the hall and adds the restore to the start graph.
PipesAssets MakePipesAssets(const Placement& placement, ChapterFrame& chapter);

// The puzzle alone, registered under the ids of a.
game::CH6_Pipe1MGActionAnimator* AddPipes(const PipesAssets& a);

}  // namespace content
