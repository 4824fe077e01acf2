/*
 * Derives a placement's four identifiers by adding a fixed suffix to its name, so each placement
 * needs a name of its own.
 */
#include "content/placement.h"

#include "content/scene_parts.h"

namespace content {

void MakePlacementIds(const Placement& placement, PlacedStage& placed) {
    placed.stageId = MakeId(placement.name + "Stage");
    placed.handlerId = MakeId(placement.name + "Handler");
    placed.minigameId = MakeId(placement.name + "Minigame");
    placed.doorId = MakeId(placement.name + "Door");
}

}  // namespace content
