#pragma once
// The sample chapter's chest: a tile-path lid on a stage of its own, entered by a tap on the chest's
// door in the hall. Four arrow buttons walk the marker; a stuck marker resets the lid. Solving it is a
// checkpoint; a solved chest is not entered again, so its arrows stay dead after a resume.

#include <memory>

#include "content/placement.h"
#include "engine/math/vector3.h"

namespace game {
class CH5_ChestMiniGameBase;
}  // namespace game

namespace content {

struct ChestAssets : PlacedStage {
    std::shared_ptr<game::ObjectID> arrowIds[4];  // up, down, right, left
};

// Where the chest's stage looks: the lid lies around it.
inline constexpr engine::Vector3 kChestPivot{-10.0f, 1.0f, 10.0f};

// Makes the stage and its graph and links it with the hall.
ChestAssets MakeChestAssets(const Placement& placement, ChapterFrame& chapter);

// The puzzle alone: the lid, the marker, the arrows and the minigame, registered under the ids of a.
game::CH5_ChestMiniGameBase* AddTilePathChest(const ChestAssets& a);

}  // namespace content
