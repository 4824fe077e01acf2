/*
 * Subscribes to events of the inventory, stage and hint managers and writes a trace line for each
 * event. The subscriptions go into the caller's set, and the handlers keep a reference to the
 * trace, so the trace must outlive them.
 */
#include "app/inventory_trace.h"

#include <string>

#include "app/trace.h"
#include "frontend/texts/localisation_key.h"
#include "progress/hints/hint_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/inventory/inventory_object.h"
#include "progress/stages/stage_manager.h"

namespace app {

namespace {

std::string Carried() {
    std::string line = "inventory [";
    const auto& items = game::InventoryManager::Instance()->CurrentItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) line += ", ";
        // An empty slot is written as "none", so positions stay visible: "inventory [key, none]".
        line += items[i] ? items[i]->InvObjectName() : std::string("none");
    }
    return line + "]";
}

}  // namespace

void HookInventoryAndHints(Trace& trace, engine::SubscriptionSet& hooks) {
    // Managers are looked for once, at this call. One that does not exist yet gets no lines later,
    // so call this after they are created.
    if (game::InventoryManager::InstanceExists()) {
        auto* inventory = game::InventoryManager::Instance();
        if (game::StageManager::InstanceExists())
            hooks.Add(game::StageManager::Instance()->LoadingFinishedEvent.Subscribe([&trace] { trace.Line(Carried()); }));
        hooks.Add(inventory->InventoryChanged.Subscribe([&trace] { trace.Line(Carried()); }));
        hooks.Add(inventory->InventoryStartShowItem.Subscribe([&trace] {
            // Looked up when the event comes, to name the item shown at that moment.
            const auto& shown = game::InventoryManager::Instance()->CurrentlyShowing();
            trace.Line("item view opened " + (shown ? shown->InvObjectName() : std::string("none")));
        }));
        hooks.Add(inventory->InventoryStopShowItem.Subscribe([&trace] { trace.Line("item view closed"); }));
    }
    if (game::HintManager::InstanceExists()) {
        hooks.Add(game::HintManager::Instance()->HintTextShown.Subscribe(
            [&trace](const game::LocalisationKey& key) { trace.Line("hint text \"" + key.LocalKey() + "\""); }));
    }
}

}  // namespace app
