/*
 * Parks the name label off-screen and brings it back while an item is viewed. The name is set from
 * the viewed item when the view opens, and replaced by the new-name event while it stays open.
 */
#include "progress/inventory/ui_inventory_item_name.h"

#include "frontend/texts/ui_setter_language.h"
#include "progress/inventory/game_view_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/inventory/inventory_object.h"

namespace game {

void UIInventoryItemName::Awake() {
    // The home place must be recorded before the first Hide moves the label away from it.
    _place.Remember(transform(), outOfRenderPanel.get());
    _place.Hide();
    InventoryManager* inventory = InventoryManager::Instance();
    _subscriptions.Add(inventory->InventoryStartShowItem.Subscribe([this] {
        const auto& shown = InventoryManager::Instance()->CurrentlyShowing();
        // The text is set before the label is shown, so it does not reappear with the previous
        // item's name.
        if (UISetterLanguage* setter = InvItemNameSetter.get(); setter && shown)
            setter->changeDynamicKey(shown->LocalizationKey());
        _place.Show();
    }));
    _subscriptions.Add(inventory->InventoryStopShowItem.Subscribe([this] { _place.Hide(); }));
    _subscriptions.Add(inventory->InventoryNewItemName.Subscribe([this](const std::shared_ptr<LocalisationKey>& key) {
        // Outside the item view the new name is dropped; the next opening reads the name from the
        // item itself.
        if (GameViewManager::Instance()->CurrentGameViewState() != InGameViewEnum::InventoryView) return;
        if (UISetterLanguage* setter = InvItemNameSetter.get()) setter->changeDynamicKey(key);
    }));
}

}  // namespace game
