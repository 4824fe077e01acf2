#pragma once
// For minigames that lock something while a part turns and unlock it at the part's snap end: tells
// when a part has stopped, or will stop, with no snap to come, so the lock can be undone there too.

#include "objects/action_animator_trigger_movable_angular.h"

namespace game {

// The part neither moves nor snaps, and no snap range holds its phase: no snap end will follow.
inline bool RestsWithoutSnap(const ActionAnimatorTriggerMovableAngular& part) {
    bool inFinish = false;
    return !part.ActionObjectMoving() && !part.Snapping() && !part.IsAboveSnappingPosition(inFinish);
}

}  // namespace game
