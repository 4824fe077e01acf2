/*
 * Turns the pointer position into a ray, casts it against a layer mask and reads identifiers off
 * the object hit. The three public functions form a chain: the collider gives the components, and
 * those are compared with a node's list. A failed step yields null or an empty vector, which the
 * next step turns into "not listed".
 */
#include "logic/scene/pointer_ray.h"

#include <cstdint>

#include "engine/camera/camera.h"
#include "engine/game_object.h"
#include "engine/layer_mask.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "foundation/identifiable_opt_component.h"
#include "player/input/input_manager_advanced.h"

namespace game {

namespace {

// Layer 8 gives 256. An unknown name gives 0, so excluding it removes nothing from a mask, and
// asking for it alone leaves an empty mask.
std::uint32_t LayerBit(const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    return layer < 0 ? 0u : (1u << layer);
}

std::uint32_t MaskOf(PointerRayLayers layers) {
    switch (layers) {
        case PointerRayLayers::BBTOnly: return LayerBit("BBT");
        case PointerRayLayers::AllButBBTAndPhysicObject:
            return engine::Physics::AllLayers & ~LayerBit("BBT") & ~LayerBit("PhysicObject");
        case PointerRayLayers::AllButBBT: return engine::Physics::AllLayers & ~LayerBit("BBT");
    }
    return 0u;
}

}  // namespace

engine::Collider* ColliderUnderPointer(PointerRayLayers layers, float maxDistance) {
    engine::Camera* camera = engine::Camera::main();
    const std::uint32_t mask = MaskOf(layers);
    // An empty mask can hit nothing, so no ray is cast.
    if (!camera || mask == 0u) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(InputManagerAdvanced::Instance()->CurrentScreenPosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, maxDistance, mask)) return nullptr;
    return hit.collider;
}

std::vector<IdentifiableComponent*> IdentifiablesUnderPointer(PointerRayLayers layers) {
    std::vector<IdentifiableComponent*> found;
    engine::Collider* collider = ColliderUnderPointer(layers);
    if (!collider) return found;
    for (IdentifiableComponent* component : collider->gameObject()->GetComponents<IdentifiableComponent>()) {
        if (!dynamic_cast<IdentifiableOptComponent*>(component)) found.push_back(component);
    }
    return found;
}

bool IsAnyListed(const std::vector<IdentifiableComponent*>& hit, const ObjectIDListForLogicNode* list) {
    if (!list) return false;
    for (IdentifiableComponent* component : hit) {
        // Without this test a component with no identifier would match a null entry in the list.
        if (!component->CompID()) continue;
        for (const std::shared_ptr<ObjectID>& id : list->List())
            if (id == component->CompID()) return true;
    }
    return false;
}

}  // namespace game
