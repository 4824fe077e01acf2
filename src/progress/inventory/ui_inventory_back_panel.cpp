/*
 * Swaps the back button and the main-menu button as the item view opens and closes. The press
 * itself only asks the inventory to close the view; the buttons change when the stop event
 * arrives, so they stay as they are if the view does not close.
 */
#include "progress/inventory/ui_inventory_back_panel.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "progress/inventory/inventory_manager.h"

namespace game {

void UIInventoryBackButton::BackButtonPress() { InventoryManager::Instance()->StopShowItem(); }

void UIInventoryBackPanel::Start() {
    InventoryManager* inventory = InventoryManager::Instance();
    _subscriptions.Add(inventory->InventoryStartShowItem.Subscribe([this] { showBack(true); }));
    _subscriptions.Add(inventory->InventoryStopShowItem.Subscribe([this] { showBack(false); }));
    // These two events switch the whole panel object, leaving the choice between the buttons
    // untouched.
    _subscriptions.Add(inventory->InventoryActivateBackPanel.Subscribe([this] { gameObject()->SetActive(true); }));
    _subscriptions.Add(inventory->InventoryDeActivateBackPanel.Subscribe([this] { gameObject()->SetActive(false); }));
    showBack(false);
}

void UIInventoryBackPanel::showBack(bool back) {
    // Either button may be missing; the other still switches.
    if (engine::Transform* b = backButton.get()) b->gameObject()->SetActive(back);
    if (engine::Transform* m = mainMenuButton.get()) m->gameObject()->SetActive(!back);
}

}  // namespace game
