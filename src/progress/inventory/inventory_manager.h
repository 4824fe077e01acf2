#pragma once
// The scene's inventory: the items available in the scene and the items the player carries. While
// items may not be used the inventory interface fades to grey.

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/routine.h"
#include "frontend/panels/animator_ui_manager.h"

namespace engine {
class Material;
}

namespace game {

class InventoryObject;

class InventoryManager : public AnimatorUIManager<InventoryManager> {
public:
    const std::vector<std::shared_ptr<InventoryObject>>& AvailableItems() const { return _availableItems; }
    void SetAvailableItems(std::vector<std::shared_ptr<InventoryObject>> value) { _availableItems = std::move(value); }
    const std::vector<std::shared_ptr<InventoryObject>>& CurrentItems() const { return _currentItems; }
    void SetCurrentItems(std::vector<std::shared_ptr<InventoryObject>> value) { _currentItems = std::move(value); }

    // Game-control switch: while false, items can be neither viewed nor dragged. A change fades the
    // inventory grey or back, except that switching off in a stage that does not grey items only stores.
    bool CanShowAndUseItem() const { return _canShowAndUseItem; }
    void SetCanShowAndUseItem(bool value);

    // Opens the announcement panel with the key's text; an empty key shows nothing.
    void showText(const std::shared_ptr<LocalisationKey>& item) override;
    // Closes the announcement panel when it rests open, and parks it once closed.
    void hideText() override;

    engine::Event<> InventoryChanged;

    std::shared_ptr<engine::Material> UIWithGreyScale;
    float GreynessTime = 2.0f;
    float CurrentGreyness = 0.0f;
    int GreynessProperty = 0;

protected:
    void Init() override;

private:
    engine::Routine greynessRoutine(float goal);
    engine::Routine DelayedClose(float time);
    void writeGreyness();

    std::vector<std::shared_ptr<InventoryObject>> _availableItems;
    std::vector<std::shared_ptr<InventoryObject>> _currentItems;
    bool _canShowAndUseItem = true;
};

}  // namespace game
