/*
 * Keeps one component for each identifier text, first come first served. Registering, removing and
 * looking up all go through the identifier's current text, so a component must still carry the
 * text it registered under when it is removed.
 */
#include "foundation/components_manager.h"

#include "engine/game_object.h"
#include "foundation/logging.h"

namespace game {

namespace {
bool Usable(const ObjectID* id) { return id && id->IsAlive(); }
}  // namespace

bool ComponentsManager::RegisterIDComponent(IdentifiableComponent* component) {
    if (!component || !Usable(component->CompID().get())) return false;
    const std::string& key = component->CompID()->ID();
    // An existing entry is left untouched, so registering the same component twice also warns and
    // returns false.
    auto [it, added] = _identifiableComponents.try_emplace(key, component);
    if (added) return true;
    Logging::LogWarning("Failed to register component: " + component->gameObject()->name() + " Duplicit ID:" + key, 11);
    return false;
}

void ComponentsManager::UnRegisterIDComponent(IdentifiableComponent* component) {
    if (!component || !Usable(component->CompID().get())) return;
    auto it = _identifiableComponents.find(component->CompID()->ID());
    // A rejected duplicate shares the text with the registered component; without this comparison,
    // removing it would take out the other's entry.
    if (it != _identifiableComponents.end() && it->second.get() == component)
        _identifiableComponents.erase(it);
}

IdentifiableComponent* ComponentsManager::TryGetIDComponent(const ObjectID* identificator) const {
    if (!Usable(identificator)) return nullptr;
    auto it = _identifiableComponents.find(identificator->ID());
    return it == _identifiableComponents.end() ? nullptr : it->second.get();
}

}  // namespace game
