#pragma once
// Per-scene registry from identifier text to the identifiable component registered under it.

#include <string>
#include <unordered_map>

#include "engine/object.h"
#include "foundation/identifiable_component.h"
#include "foundation/mono_singleton.h"

namespace game {

class ComponentsManager : public MonoSingleton<ComponentsManager> {
public:
    // True when added; the first registrant of an identifier keeps it.
    bool RegisterIDComponent(IdentifiableComponent* component);
    // Removes the entry only when it holds this very component.
    void UnRegisterIDComponent(IdentifiableComponent* component);
    IdentifiableComponent* TryGetIDComponent(const ObjectID* identificator) const;
    IdentifiableComponent* TryGetIDComponent(const std::shared_ptr<ObjectID>& identificator) const {
        return TryGetIDComponent(identificator.get());
    }

    const std::unordered_map<std::string, engine::Ref<IdentifiableComponent>>& IdentifiableComponents() const {
        return _identifiableComponents;
    }

private:
    std::unordered_map<std::string, engine::Ref<IdentifiableComponent>> _identifiableComponents;
};

}  // namespace game
