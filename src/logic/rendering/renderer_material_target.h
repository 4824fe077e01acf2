#pragma once
// The material a renderer node changes for one run: the first renderer on the identified object, its
// shared material or its own copy, and the property's id, resolved once at the start of the run.

#include <memory>
#include <string_view>

#include "engine/object.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"

namespace game {

class ObjectID;

struct RendererMaterialTarget {
    engine::Ref<engine::Renderer> CurrentRenderer;
    std::shared_ptr<engine::Material> material;
    int propertyID = 0;

    // Null renderer when the object, its renderer or the property is missing.
    static RendererMaterialTarget Resolve(const std::shared_ptr<ObjectID>& object, std::string_view property,
                                          bool useSharedMaterial);

    // The material while the run still has its renderer.
    engine::Material* Live() const { return CurrentRenderer ? material.get() : nullptr; }
};

// The first renderer on the object registered under the identifier.
engine::Renderer* FirstRendererOf(const std::shared_ptr<ObjectID>& object);

}  // namespace game
