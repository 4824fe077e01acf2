#pragma once
// The sample chapter's hex towers: a Tower of Hanoi of two pieces on a stage of its own, entered by a
// tap on a small door high in the hall. Both pieces must end on the east tower. Solving it is a
// checkpoint; while the chapter loads, solved towers get their pieces back on the east tower and no
// tower can be grabbed again.

#include <memory>

#include "content/placement.h"
#include "engine/math/vector3.h"

namespace game {
class CH2_HexTowers_MG_ActionAnimator;
}  // namespace game

namespace content {

struct HexTowersAssets : PlacedStage {
    std::shared_ptr<game::ObjectID> towerIds[3];
    std::shared_ptr<game::ObjectID> smallId, bigId, smallSolvedId, bigSolvedId;
};

// Where the towers' stage looks, far to the side of the hall so that no other view reaches it.
inline constexpr engine::Vector3 kHexTowersPivot{-24.0f, 1.0f, 14.0f};

// Makes the stage and its graph, links it with the hall and adds the restore to the start graph.
HexTowersAssets MakeHexTowersAssets(const Placement& placement, ChapterFrame& chapter);

// The puzzle alone, registered under the ids of a.
game::CH2_HexTowers_MG_ActionAnimator* AddHexTowers(const HexTowersAssets& a);

}  // namespace content
