#pragma once
// The sample chapter's door circle lock: a base disc with three small locks on a stage of its own,
// entered by a tap on the lock door in the hall. A base turn by a third and a turn of the small lock
// it brings to RD open it; the opened lock is a checkpoint, and while the chapter loads an opened lock
// is turned back to its open pose and not entered again.

#include <memory>

#include "content/placement.h"
#include "engine/math/vector3.h"

namespace game {
class Ch4_DoorCircleLockPuzzleMiniGameActionAnimator;
}  // namespace game

namespace content {

struct DoorLockAssets : PlacedStage {
    std::shared_ptr<game::ObjectID> baseId, udLockId;
};

// Where the lock's stage looks (the base's centre): behind the hall's camera and off the other stages.
inline constexpr engine::Vector3 kDoorLockPivot{12.0f, 1.0f, -8.0f};

// Makes the stage and its graph, links it with the hall and adds the restore to the start graph.
DoorLockAssets MakeDoorLockAssets(const Placement& placement, ChapterFrame& chapter);

// The puzzle alone: the base, the three small locks with their shapes and the minigame.
game::Ch4_DoorCircleLockPuzzleMiniGameActionAnimator* AddDoorLock(const DoorLockAssets& a);

}  // namespace content
