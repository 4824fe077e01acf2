#include "foundation/identifiable_component.h"

#include "foundation/components_manager.h"

namespace game {

void IdentifiableComponent::Awake() {
    InvokeRegister();
    if (_deactivateAfterRegistration) DeactAfterReg();
}

void IdentifiableComponent::DeactAfterReg() { gameObject()->SetActive(false); }

void IdentifiableComponent::InvokeRegister() {
    if (ComponentsManager* manager = ComponentsManager::Instance()) manager->RegisterIDComponent(this);
}

void IdentifiableComponent::OnDestroy() {
    // During scene teardown the registry may already be gone; never create one then.
    if (ComponentsManager::InstanceExists()) ComponentsManager::Instance()->UnRegisterIDComponent(this);
}

}  // namespace game
