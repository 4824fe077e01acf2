#pragma once
// Small operations on a minigame's pieces, shared by the puzzles that switch their touchable colliders
// with entering and leaving and that wait for their turning pieces to rest. Missing entries are skipped.

#include <initializer_list>
#include <vector>

#include "engine/object.h"
#include "engine/physics/collider.h"

namespace game {

class ActionObject;
class ActionAnimatorTriggerMovableAngular;

void EnableColliders(const std::vector<engine::Ref<engine::Collider>>& colliders, bool enabled);
// The collider the action object took when it woke.
void EnableActionObjectCollider(const ActionObject* object, bool enabled);
// Every present animator's angular speed is exactly 0.
bool AllAngularAtRest(std::initializer_list<const ActionAnimatorTriggerMovableAngular*> animators);

}  // namespace game
