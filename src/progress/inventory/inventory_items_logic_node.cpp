/*
 * Runs one inventory operation when the node starts and keeps its result in resultSlot until the
 * node finishes. Adding and swapping also switch off the interface's event system and report a
 * huge duration. The update then waits for the announcement panel to open before it listens for a
 * press. The press clears the duration through breakDurationCondition and hides the panel, and the
 * finish drops the subscriptions, restores the event system and hands out the slot.
 */
#include "progress/inventory/inventory_items_logic_node.h"

#include "engine/ui/event_system.h"
#include "player/input/input_manager_advanced.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/inventory/inventory_object.h"
#include "progress/saves/persistence_manager.h"

namespace game {

namespace {
NodeSlotEnum SlotOf(bool success) { return success ? NodeSlotEnum::S1 : NodeSlotEnum::S2; }
}  // namespace

// The press handlers capture this, so copied subscriptions would act on the other node. The list
// is written by hand: a new setting must be added here or copies lose it.
InventoryItemsLogicNode::InventoryItemsLogicNode(const InventoryItemsLogicNode& other)
    : LogicNode(other),
      maxWaitingTime(other.maxWaitingTime),
      _operation(other._operation),
      _inventoryItem(other._inventoryItem),
      _secondInventoryItem(other._secondInventoryItem),
      _thirdInventoryItem(other._thirdInventoryItem),
      _showItemDoNotChangeCameraData(other._showItemDoNotChangeCameraData),
      _showItemPanel(other._showItemPanel) {}

bool InventoryItemsLogicNode::waitsForPlayer() const {
    return _operation == InventoryItemsOperationEnum::AddItem || _operation == InventoryItemsOperationEnum::SwapItem ||
           _operation == InventoryItemsOperationEnum::SwapRemoveItem;
}

float InventoryItemsLogicNode::NodeDuration() const {
    // Zero for operations that need no press, after the press, and while a scene loads, when the
    // player cannot be asked to confirm anything.
    if (!waitsForPlayer() || breakDurationCondition || PersistenceManager::SceneInLoadPhase()) return 0.0f;
    return WaitingDuration;
}

void InventoryItemsLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    // Failure is the default, so an operation value without a case leaves by output 2.
    resultSlot = NodeSlotEnum::S2;
    InventoryManager* inventory = InventoryManager::Instance();
    switch (_operation) {
        case InventoryItemsOperationEnum::AddItem:
            // Comes before the operation so that the time and flags of an earlier run are cleared
            // first.
            prepareWait();
            resultSlot = SlotOf(inventory->AddToInventory(_inventoryItem, _showItemPanel, true));
            break;
        case InventoryItemsOperationEnum::RemoveItem:
            resultSlot = SlotOf(inventory->RemoveFromInventory(_inventoryItem));
            break;
        case InventoryItemsOperationEnum::SwapItem:
            prepareWait();
            resultSlot = SlotOf(swapWithName());
            break;
        case InventoryItemsOperationEnum::Show:
            resultSlot = SlotOf(inventory->ShowItem(_inventoryItem, _showItemDoNotChangeCameraData));
            break;
        case InventoryItemsOperationEnum::StopShow:
            inventory->StopShowItem();
            resultSlot = NodeSlotEnum::S1;
            break;
        case InventoryItemsOperationEnum::ActivateBackPanel:
            inventory->ActivateBackPanel();
            resultSlot = NodeSlotEnum::S1;
            break;
        case InventoryItemsOperationEnum::DeactivateBackPanel:
            inventory->DeActivateBackPanel();
            resultSlot = NodeSlotEnum::S1;
            break;
        case InventoryItemsOperationEnum::RefreshInventoryUI:
            inventory->RefreshInventoryUI();
            resultSlot = NodeSlotEnum::S1;
            break;
        case InventoryItemsOperationEnum::SwapRemoveItem: {
            prepareWait();
            const bool swapped = swapWithName();
            const bool removed = inventory->RemoveFromInventory(_thirdInventoryItem);  // also when the swap failed
            resultSlot = SlotOf(swapped && removed);
            break;
        }
    }
}

bool InventoryItemsLogicNode::swapWithName() {
    InventoryManager* inventory = InventoryManager::Instance();
    const bool swapped = inventory->SwapCurrentItemForAnotherItem(_inventoryItem, _secondInventoryItem, _showItemPanel, false);
    // Named whatever the swap returned: a combination inside the item view renames the label.
    inventory->SetNewInventoryItemName(_secondInventoryItem ? _secondInventoryItem->LocalizationKey() : nullptr);
    return swapped;
}

void InventoryItemsLogicNode::prepareWait() {
    totalTime = 0.0f;
    breakDurationCondition = false;
    eventRegistered = false;
    // No interface control reacts while the announcement is up.
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        // Kept because the finish must switch on the very system that was switched off here,
        // whichever one is current by then.
        StoredEventSystem = events;
        events->SetEnabled(false);
    }
}

void InventoryItemsLogicNode::NodeExecutionUpdate(float deltaTime) {
    BaseGUILogicNode::NodeExecutionUpdate(deltaTime);
    totalTime += deltaTime;
    if (eventRegistered || !waitsForPlayer()) return;
    // Presses made while the panel is still opening are ignored. If it never opens, for example
    // with _showItemPanel off, presses count once totalTime exceeds maxWaitingTime, 5 by default.
    if (!InventoryManager::Instance()->panelInOpenedState() && totalTime <= maxWaitingTime) return;
    InputManagerAdvanced* input = InputManagerAdvanced::Instance();
    _pressSubscriptions.Add(input->ClickedDown.Subscribe([this](const InputInfoAdvanced&) { endWait(); }));
    _pressSubscriptions.Add(input->RightClicked.Subscribe([this](ZoneFlagsWrap) { endWait(); }));
    // Without this flag each further update would subscribe again.
    eventRegistered = true;
}

void InventoryItemsLogicNode::endWait() {
    // Lets NodeDuration drop from WaitingDuration to 0.
    breakDurationCondition = true;
    InventoryManager::Instance()->hideText();
}

NodeSlotEnum InventoryItemsLogicNode::NodeExecutionFinish() {
    if (waitsForPlayer()) {
        // Ends the subscriptions with the run, so a later click cannot hide the panel on behalf of
        // a finished node.
        _pressSubscriptions.Clear();
        eventRegistered = false;
        breakDurationCondition = false;
    }
    BaseGUILogicNode::NodeExecutionFinish();
    // Done for each operation; those that never stored a system find the reference empty.
    if (engine::EventSystem* events = StoredEventSystem.get()) events->SetEnabled(true);
    StoredEventSystem.reset();
    return resultSlot;
}

}  // namespace game
