#pragma once
// The sample chapter's sliding lid: a chest lid of sliding pieces on a stage of its own, opened by a
// tap on its door in the hall. Three slides put the pieces in order. Solving it is a checkpoint; while
// the chapter loads, a solved lid gets its pieces put in their final cells and is never entered again.

#include <memory>
#include <vector>

#include "content/placement.h"
#include "engine/math/vector3.h"

namespace game {
class CH3_ChestMiniGame;
}  // namespace game

namespace content {

struct SlidingLidAssets : PlacedStage {
    std::vector<std::shared_ptr<game::ObjectID>> pieceIds, cellIds;  // by piece number and by cell
};

// What the lid's stage looks at: the lid's middle cell, behind and above the other stages, whose
// views do not reach it and which its own view does not reach.
inline constexpr engine::Vector3 kSlidingLidPivot{0.0f, 12.0f, -10.0f};

// Makes the stage and its graph, links it with the hall and adds the restore to the start graph.
SlidingLidAssets MakeSlidingLidAssets(const Placement& placement, ChapterFrame& chapter);

// The lid alone: cells, pieces, the shared slide and the minigame, registered under the ids of a.
game::CH3_ChestMiniGame* AddSlidingLid(const SlidingLidAssets& a);

}  // namespace content
