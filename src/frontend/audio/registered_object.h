#pragma once
// A component of type T on the object registered under an identifier; null when the identifier is not
// set, not registered, or its object has no T. Do not store it.

#include <memory>

#include "foundation/components_manager.h"
#include "foundation/identifiable_component.h"

namespace game {

template <typename T> T* FindOnRegisteredObject(const std::shared_ptr<ObjectID>& id) {
    if (!id) return nullptr;
    IdentifiableComponent* registered = ComponentsManager::Instance()->TryGetIDComponent(id);
    return registered ? registered->GetComponent<T>() : nullptr;
}

}  // namespace game
