#pragma once
// A place in the scene where one inventory item can be used: its object sits on the layer
// "InvItemPlace" and carries the collider the item in hand is tested against.

#include <memory>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Collider;
}

namespace game {

class InventoryObject;

class InvItemPlace : public engine::Script {
public:
    static constexpr const char* InvItemPlaceLayerName = "InvItemPlace";

    const std::shared_ptr<InventoryObject>& ItemToPlace() const { return _itemToPlace; }
    void SetItemToPlace(std::shared_ptr<InventoryObject> value) { _itemToPlace = std::move(value); }
    engine::Collider* InvItemPlaceCollider() const { return _invItemPlaceCollider.get(); }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<InvItemPlace>(*this); }

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<InventoryObject> _itemToPlace;
    engine::Ref<engine::Collider> _invItemPlaceCollider;
};

}  // namespace game
