#pragma once
// Creating, finding and destroying objects.

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/transform.h"

namespace engine {

// Destroys at the end of the frame, or after delay seconds of scaled time. Refs read null afterwards.
void Destroy(Object* obj, float delay = 0.0f);
// Destroys now: callbacks run inside this call and every Ref reads null on return.
void DestroyImmediate(Object* obj);

// Copies a template subtree (components that implement Clone are copied; others are skipped with a
// warning) into the active scene and wakes it.
GameObject* Instantiate(const GameObject& original);
GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

namespace detail {
// The searches below, over the runtime's index of components by type (component_index.h).
void* FindComponentOfType(const SoughtType& type, bool includeInactive);
void FindComponentsOfType(const SoughtType& type, bool includeInactive, std::vector<void*>& out);
}  // namespace detail

// The first component of type T (or derived from it) in hierarchy order over the loaded scenes, the
// persistent one last; active ones only unless includeInactive.
template <typename T> T* FindObjectOfType(bool includeInactive = false) {
    return static_cast<T*>(detail::FindComponentOfType(detail::Sought<T>(), includeInactive));
}

// All of them, in that order.
template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<void*> found;
    detail::FindComponentsOfType(detail::Sought<T>(), includeInactive, found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (void* p : found) out.push_back(static_cast<T*>(p));
    return out;
}

}  // namespace engine
