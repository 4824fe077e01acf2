#pragma once
// What the player's pointer points at: a ray from the main camera through the last processed pointer
// position, 500 units long unless said otherwise, and the identifiable components of the object it hits first.

#include <vector>

#include "logic/list_for_logic_node.h"

namespace engine {
class Collider;
}

namespace game {

class IdentifiableComponent;

inline constexpr float PointerRayLength = 500.0f;

enum class PointerRayLayers {
    BBTOnly,                   // only the layer "BBT"
    AllButBBTAndPhysicObject,  // every layer but "BBT" and "PhysicObject"
    AllButBBT,                 // every layer but "BBT"
};

// The collider hit first within maxDistance; null without a main camera or a hit.
engine::Collider* ColliderUnderPointer(PointerRayLayers layers, float maxDistance = PointerRayLength);

// The identifiable components (renderer groups excluded) on the hit collider's own object, in component
// order; empty when nothing is hit.
std::vector<IdentifiableComponent*> IdentifiablesUnderPointer(PointerRayLayers layers);

// True when a listed identifier (the same asset) is the identifier of one of the hit components.
bool IsAnyListed(const std::vector<IdentifiableComponent*>& hit, const ObjectIDListForLogicNode* list);

}  // namespace game
