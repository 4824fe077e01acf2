/*
 * Forwards each call to the PhysicsWorld of the runtime that is current at that moment, and holds
 * no state itself.
 */
#pragma once
// Static access to the current runtime's physics.

#include <cstdint>

#include "engine/physics/physics_world.h"

namespace engine {

class Physics {
public:
    static PhysicsWorld& World();

    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    // Every layer but "Ignore Raycast" (layer 2).
    static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << 2);
    // The default mask is AllLayers, so layer 2 is hit too unless the caller passes
    // DefaultRaycastLayers, whose bits are ~4, or 0xFFFFFFFB. When it returns false, hit is left
    // as it was.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        std::uint32_t layerMask = AllLayers) {
        return World().Raycast(ray, hit, maxDistance, layerMask);
    }
    static Vector3 gravity() { return World().gravity(); }
    static void SetGravity(const Vector3& value) { World().SetGravity(value); }
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true) {
        World().IgnoreLayerCollision(layer1, layer2, ignore);
    }
    static bool GetIgnoreLayerCollision(int layer1, int layer2) { return World().GetIgnoreLayerCollision(layer1, layer2); }
};

}  // namespace engine
