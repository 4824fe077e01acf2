/*
 * Switches its own game object on and off with the item view's start and stop events.
 */
#include "progress/inventory/inventory_view_canvas.h"

#include "engine/game_object.h"
#include "progress/inventory/inventory_manager.h"

namespace game {

void InventoryViewCanvas::Awake() {
    InventoryManager* inventory = InventoryManager::Instance();
    _subscriptions.Add(inventory->InventoryStartShowItem.Subscribe([this] { gameObject()->SetActive(true); }));
    _subscriptions.Add(inventory->InventoryStopShowItem.Subscribe([this] { gameObject()->SetActive(false); }));
}

// Runs after Awake has subscribed; the start event must reach the switched-off object to bring it
// back.
void InventoryViewCanvas::Start() { gameObject()->SetActive(false); }

}  // namespace game
