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

template <typename T> T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    Runtime::Current().ForEachObject(
        [&](GameObject* go) {
            for (const auto& c : go->components()) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    return false;
                }
            }
            return true;
        },
        includeInactive);
    return found;
}

template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Runtime::Current().ForEachObject(
        [&](GameObject* go) {
            for (const auto& c : go->components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

}  // namespace engine
