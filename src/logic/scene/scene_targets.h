#pragma once
// The scene objects that nodes act on: the object carrying the component registered under an
// identifier, for one identifier or a list of them. Unset and unregistered identifiers are skipped.

#include <memory>

#include "engine/game_object.h"
#include "foundation/components_manager.h"
#include "logic/list_for_logic_node.h"

namespace game {

inline engine::GameObject* TargetObject(const ObjectID* id) {
    if (!id) return nullptr;
    IdentifiableComponent* component = ComponentsManager::Instance()->TryGetIDComponent(id);
    return component ? component->gameObject() : nullptr;
}
inline engine::GameObject* TargetObject(const std::shared_ptr<ObjectID>& id) { return TargetObject(id.get()); }

// Calls f(GameObject&) for each listed identifier that resolves, in list order.
template <typename F> void ForEachTargetObject(const ObjectIDListForLogicNode* list, F&& f) {
    if (!list) return;
    for (const std::shared_ptr<ObjectID>& id : list->List()) {
        if (engine::GameObject* go = TargetObject(id)) f(*go);
    }
}

// Keeps a list holder set: a null holder is ignored.
template <typename T> void SetListHolder(std::shared_ptr<T>& field, std::shared_ptr<T> value) {
    if (value) field = std::move(value);
}

}  // namespace game
