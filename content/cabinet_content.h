#pragma once
// The sample chapter's cabinet: a disc puzzle on a stage of its own, entered by a tap on the cabinet
// in the hall. One tile must be carried round by the disc to the far line. Solving it is a checkpoint;
// while the chapter loads, a solved cabinet is put back in its solved pose and never entered again.

#include <memory>

#include "content/minigame_stage.h"
#include "content/placement.h"
#include "engine/math/vector3.h"

namespace game {
class CH2_CabinetDisc_MG_ActionAnimator;
}  // namespace game

namespace content {

struct CabinetAssets : PlacedStage {
    std::shared_ptr<game::ObjectID> tileId, tileSolvedId, discId;
};

// Where the cabinet's stage looks; the disc turns about its centre.
inline constexpr engine::Vector3 kCabinetPivot{0.0f, 1.0f, 10.0f};

// Makes the stage and its graph, links it with the hall and adds the restore to the start graph.
CabinetAssets MakeCabinetAssets(const Placement& placement, ChapterFrame& chapter);

// The puzzle alone: the disc, its lines, the tile and the minigame, registered under the ids of a.
game::CH2_CabinetDisc_MG_ActionAnimator* AddCabinetDisc(const CabinetAssets& a);

}  // namespace content
