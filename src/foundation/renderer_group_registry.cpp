// The second registry of ComponentsManager: renderer groups by identifier, in registration order.
#include <algorithm>

#include "engine/game_object.h"
#include "foundation/components_manager.h"
#include "foundation/identifiable_opt_component.h"
#include "foundation/logging.h"

namespace game {

namespace {
bool AliveId(const ObjectID* id) { return id && id->IsAlive(); }
}  // namespace

bool ComponentsManager::RegisterIDOptComponent(IdentifiableOptComponent* component) {
    // The key is read from the identifier, so a missing or destroyed one leaves nothing to
    // register under.
    if (!component || !AliveId(component->CompID().get())) return false;
    const std::string& key = component->CompID()->ID();
    // try_emplace leaves an existing entry alone: the first holder keeps the key, and registering
    // the same component twice also ends in the warning.
    auto [it, added] = _identifiableOptComponents.try_emplace(key, component);
    if (!added) {
        Logging::LogWarning("Failed to register OPT component: " + component->gameObject()->name() +
                                " Duplicit ID:" + key,
                            11);
        return false;
    }
    // Reached after the map accepted the key, so a rejected duplicate is not in the list and
    // RefreshOptimizationComponents skips it.
    _listOfIdentifiableOptComponents.emplace_back(component);
    return true;
}

void ComponentsManager::UnRegisterIDOptComponent(IdentifiableOptComponent* component) {
    if (!component || !AliveId(component->CompID().get())) return;
    // Looks under the identifier's present text, so that text must not change between registering
    // and unregistering.
    auto it = _identifiableOptComponents.find(component->CompID()->ID());
    // The pointer comparison stops a rejected duplicate from removing the component that holds the
    // same key.
    if (it != _identifiableOptComponents.end() && it->second.get() == component) _identifiableOptComponents.erase(it);
    // References whose component is already gone are swept out in the same pass.
    std::erase_if(_listOfIdentifiableOptComponents, [component](const engine::Ref<IdentifiableOptComponent>& g) {
        return g.get() == component || !g;
    });
}

// Null stands for a dead identifier, an unknown key, or an entry whose component no longer exists.
IdentifiableOptComponent* ComponentsManager::TryGetIDOptComponent(const ObjectID* identificator) const {
    if (!AliveId(identificator)) return nullptr;
    auto it = _identifiableOptComponents.find(identificator->ID());
    return it == _identifiableOptComponents.end() ? nullptr : it->second.get();
}

void ComponentsManager::RefreshOptimizationComponents() {
    // Evaluate all first, so each group applies against fully evaluated parents.
    for (const auto& group : _listOfIdentifiableOptComponents)
        if (IdentifiableOptComponent* g = group.get()) g->EvaluateGameProgress();
    // References are resolved anew in this pass, so a group destroyed during evaluation is
    // skipped.
    for (const auto& group : _listOfIdentifiableOptComponents)
        if (IdentifiableOptComponent* g = group.get()) g->Apply();
}

}  // namespace game
