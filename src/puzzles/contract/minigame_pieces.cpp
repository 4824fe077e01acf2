/*
 * Collider switches and a rest test in which a missing turning piece counts as resting.
 */
#include "puzzles/contract/minigame_pieces.h"

#include <algorithm>

#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"

namespace game {

void EnableColliders(const std::vector<engine::Ref<engine::Collider>>& colliders, bool enabled) {
    for (const engine::Ref<engine::Collider>& collider : colliders)
        if (collider) collider->SetEnabled(enabled);
}

void EnableActionObjectCollider(const ActionObject* object, bool enabled) {
    if (engine::Collider* collider = object ? object->ActionObjectCollider() : nullptr) collider->SetEnabled(enabled);
}

bool AllAngularAtRest(std::initializer_list<const ActionAnimatorTriggerMovableAngular*> animators) {
    // An empty list, or one of null entries only, gives true, since nothing in it contradicts
    // rest.
    return std::all_of(animators.begin(), animators.end(), [](const ActionAnimatorTriggerMovableAngular* animator) {
        // The comparison is exact: a speed of 0.001 still counts as moving.
        return !animator || animator->AngularSpeedOfActionObject() == 0.0f;
    });
}

}  // namespace game
