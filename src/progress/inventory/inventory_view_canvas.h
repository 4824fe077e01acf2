#pragma once
// An interface part shown only while an item view is open.

#include "engine/component.h"
#include "engine/event.h"

namespace game {

class InventoryViewCanvas : public engine::Script {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<InventoryViewCanvas>(); }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game
