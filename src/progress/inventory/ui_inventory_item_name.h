#pragma once
// The label with the viewed item's name: shown while the item view is open, renamed when items are
// combined inside the view.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"
#include "progress/inventory/parked_element.h"

namespace game {

class UISetterLanguage;

class UIInventoryItemName : public engine::Script {
public:
    engine::Ref<UISetterLanguage> InvItemNameSetter;
    engine::Ref<engine::Transform> outOfRenderPanel;

protected:
    void Awake() override;

private:
    ParkedElement _place;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game
