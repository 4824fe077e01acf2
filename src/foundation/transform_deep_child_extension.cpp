/*
 * Searches a transform tree by recursion, asking Find at each level before going down into the
 * children; a null parent or no match gives null.
 */
#include "foundation/transform_deep_child_extension.h"

#include "engine/rendering/renderer.h"

namespace game {

namespace {
bool HasRenderer(const engine::Transform* t) { return t && t->GetComponent<engine::Renderer>() != nullptr; }
}  // namespace

engine::Transform* TransformDeepChildExtension::FindDeepChild(const engine::Transform* aParent, std::string_view aName) {
    if (!aParent) return nullptr;
    if (engine::Transform* found = aParent->Find(aName)) return found;
    // Each child's whole subtree is searched before the next child, so a match deep under child 0
    // wins over a shallower one under child 1.
    for (int i = 0; i < aParent->childCount(); ++i)
        if (engine::Transform* found = FindDeepChild(aParent->GetChild(i), aName)) return found;
    return nullptr;
}

engine::Transform* TransformDeepChildExtension::FindDeepChildWithMeshRenderer(const engine::Transform* aParent,
                                                                              std::string_view aName) {
    if (!aParent) return nullptr;
    // A match without a renderer does not end the search.
    if (engine::Transform* found = aParent->Find(aName); HasRenderer(found)) return found;
    for (int i = 0; i < aParent->childCount(); ++i)
        if (engine::Transform* found = FindDeepChild(aParent->GetChild(i), aName); HasRenderer(found)) return found;
    return nullptr;
}

}  // namespace game
