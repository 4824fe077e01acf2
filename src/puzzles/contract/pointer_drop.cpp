/*
 * Casts the pointer ray and compares its hit with an expected place.
 */
#include "puzzles/contract/pointer_drop.h"

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "logic/scene/pointer_ray.h"

namespace game {

engine::Collider* ColliderUnderDrop() { return ColliderUnderPointer(PointerRayLayers::AllButBBT, PointerDropDistance); }

bool IsPointerDropOn(const engine::Collider* place) {
    if (!place) return false;
    const engine::Collider* hit = ColliderUnderDrop();
    // Going through the object lets a hit on another of its colliders count, provided GetComponent
    // returns place.
    return hit && hit->gameObject()->GetComponent<engine::Collider>() == place;
}

}  // namespace game
