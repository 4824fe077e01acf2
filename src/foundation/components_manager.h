#pragma once
// Per-scene registry from identifier text to the identifiable component registered under it.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object.h"
#include "foundation/identifiable_component.h"
#include "foundation/identificators_data_holder.h"
#include "foundation/mono_singleton.h"

namespace game {

class IdentifiableOptComponent;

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
    // The component registered under the identifier when it is a T, else null. Do not store it.
    template <typename T> T* TryGetIDComponent(const ObjectID* identificator) const {
        return dynamic_cast<T*>(TryGetIDComponent(identificator));
    }
    template <typename T> T* TryGetIDComponent(const std::shared_ptr<ObjectID>& identificator) const {
        return TryGetIDComponent<T>(identificator.get());
    }

    const std::unordered_map<std::string, engine::Ref<IdentifiableComponent>>& IdentifiableComponents() const {
        return _identifiableComponents;
    }

    // Renderer groups: a second registry, by identifier and in registration order.
    bool RegisterIDOptComponent(IdentifiableOptComponent* component);
    void UnRegisterIDOptComponent(IdentifiableOptComponent* component);
    IdentifiableOptComponent* TryGetIDOptComponent(const ObjectID* identificator) const;
    IdentifiableOptComponent* TryGetIDOptComponent(const std::shared_ptr<ObjectID>& identificator) const {
        return TryGetIDOptComponent(identificator.get());
    }
    // Evaluates every group, then applies every group.
    void RefreshOptimizationComponents();

    const std::unordered_map<std::string, engine::Ref<IdentifiableOptComponent>>& IdentifiableOptComponents() const {
        return _identifiableOptComponents;
    }
    const std::vector<engine::Ref<IdentifiableOptComponent>>& ListOfIdentifiableOptComponents() const {
        return _listOfIdentifiableOptComponents;
    }

    const std::shared_ptr<IdentificatorsDataHolder>& IdentDataHolder() const { return _identDataHolder; }
    void SetIdentDataHolder(std::shared_ptr<IdentificatorsDataHolder> holder) { _identDataHolder = std::move(holder); }

private:
    std::unordered_map<std::string, engine::Ref<IdentifiableComponent>> _identifiableComponents;
    std::unordered_map<std::string, engine::Ref<IdentifiableOptComponent>> _identifiableOptComponents;
    std::vector<engine::Ref<IdentifiableOptComponent>> _listOfIdentifiableOptComponents;
    std::shared_ptr<IdentificatorsDataHolder> _identDataHolder;
};

}  // namespace game
