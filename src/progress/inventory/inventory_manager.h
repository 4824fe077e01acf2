#pragma once
// The scene's inventory: the items available in the scene and the items the player carries. While
// items may not be used the inventory interface fades to grey.

#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/routine.h"
#include "frontend/panels/animator_ui_manager.h"

namespace engine {
class Image;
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

    // False for a missing item, one already carried or one not available in the scene.
    bool AddToInventory(const std::shared_ptr<InventoryObject>& invObject, bool showPanel, bool newItem);
    bool RemoveFromInventory(const std::shared_ptr<InventoryObject>& invObject);
    // Puts forThisNewOne into the slot of what.
    bool SwapCurrentItemForAnotherItem(const std::shared_ptr<InventoryObject>& what,
                                       const std::shared_ptr<InventoryObject>& forThisNewOne, bool showPanel,
                                       bool newItem);
    void SetNewInventoryItemName(const std::shared_ptr<LocalisationKey>& key) { InventoryNewItemName.Raise(key); }
    void ActivateBackPanel() { InventoryActivateBackPanel.Raise(); }
    void DeActivateBackPanel() { InventoryDeActivateBackPanel.Raise(); }
    void RefreshInventoryUI() { InventoryChanged.Raise(); }

    // Opens the announcement panel with the key's text; an empty key shows nothing.
    void showText(const std::shared_ptr<LocalisationKey>& item) override;
    // Closes the announcement panel when it rests open, and parks it once closed.
    void hideText() override;

    engine::Event<> InventoryChanged;
    engine::Event<> InventoryStartShowItem;
    engine::Event<> InventoryStopShowItem;
    engine::Event<> InventoryActivateBackPanel;
    engine::Event<> InventoryDeActivateBackPanel;
    engine::Event<const std::shared_ptr<LocalisationKey>&> InventoryNewItemName;

    std::string ShowItemAudioItem = "ui_inv_click_S";
    std::string StopShowItemAudioItem = "ui_inv_leave_S";
    std::string Take_AudioItem = "ui_item_take_S";
    std::string Combine_AudioItem = "ui_item_combine_S";
    std::shared_ptr<LocalisationKey> LocalisationKeyForNewItem;
    std::shared_ptr<LocalisationKey> LocalisationKeyForCompletedItem;
    engine::Ref<engine::Image> imageUI;

    std::shared_ptr<engine::Material> UIWithGreyScale;
    float GreynessTime = 2.0f;
    float CurrentGreyness = 0.0f;
    int GreynessProperty = 0;

protected:
    void Init() override;

private:
    engine::Routine greynessRoutine(float goal);
    engine::Routine DelayedClose(float time);
    void showInventoryPanel(const std::shared_ptr<InventoryObject>& invObject, bool newItem, bool showPanel);
    bool available(const std::shared_ptr<InventoryObject>& item) const;
    void writeGreyness();

    std::vector<std::shared_ptr<InventoryObject>> _availableItems;
    std::vector<std::shared_ptr<InventoryObject>> _currentItems;
    bool _canShowAndUseItem = true;
};

}  // namespace game
