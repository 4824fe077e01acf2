#pragma once
// Finds a descendant by name or relative path, direct children before any deeper level.

#include <string_view>

#include "engine/transform.h"

namespace game {

struct TransformDeepChildExtension {
    static engine::Transform* FindDeepChild(const engine::Transform* aParent, std::string_view aName);
    // The same search, counting only results whose object has a renderer.
    static engine::Transform* FindDeepChildWithMeshRenderer(const engine::Transform* aParent, std::string_view aName);
};

}  // namespace game
