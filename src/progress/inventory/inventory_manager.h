#pragma once
// The scene's inventory: the items available in the scene and the items the player carries.

#include <memory>
#include <vector>

#include "engine/event.h"
#include "foundation/mono_singleton.h"

namespace game {

class InventoryObject;

class InventoryManager : public MonoSingleton<InventoryManager> {
public:
    const std::vector<std::shared_ptr<InventoryObject>>& AvailableItems() const { return _availableItems; }
    void SetAvailableItems(std::vector<std::shared_ptr<InventoryObject>> value) { _availableItems = std::move(value); }
    const std::vector<std::shared_ptr<InventoryObject>>& CurrentItems() const { return _currentItems; }
    void SetCurrentItems(std::vector<std::shared_ptr<InventoryObject>> value) { _currentItems = std::move(value); }

    // Game-control switch: while false, items can be neither viewed nor dragged.
    bool CanShowAndUseItem() const { return _canShowAndUseItem; }
    void SetCanShowAndUseItem(bool value) { _canShowAndUseItem = value; }

    engine::Event<> InventoryChanged;

private:
    std::vector<std::shared_ptr<InventoryObject>> _availableItems;
    std::vector<std::shared_ptr<InventoryObject>> _currentItems;
    bool _canShowAndUseItem = true;
};

}  // namespace game
