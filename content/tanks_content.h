#pragma once
// The sample chapter's fluid tanks: three tanks on a stage of their own, entered by a tap on the tank
// door in the hall. Two pours bring them to their solution; the solved tanks are a checkpoint, and while
// the chapter loads a graph shows solved tanks solved again and the stage no longer enters the puzzle.

#include <memory>

#include "content/placement.h"
#include "engine/math/vector3.h"

namespace game {
class CH6_TimeshiftFluidMGActionAnimator;
}  // namespace game

namespace content {

struct TanksAssets : PlacedStage {
};

// Where the tanks' stage looks: out of sight of the other stages.
inline constexpr engine::Vector3 kTanksPivot{0.0f, 1.0f, -40.0f};

// Makes the stage and its graph, links it with the hall and adds the restore to the start graph.
TanksAssets MakeTanksAssets(const Placement& placement, ChapterFrame& chapter);

// The puzzle alone: selectors, valve, tank columns and the minigame, registered under the ids of a.
game::CH6_TimeshiftFluidMGActionAnimator* AddTanks(const TanksAssets& a);

}  // namespace content
