#pragma once
// Drives the inventory from a graph: add, remove, swap items, open and close the item view, the back
// panel and a refresh of the slots. Output 1 on success, 2 on failure. Adding and swapping wait for
// the player: the node ends with the first press or right click once the announcement is up (or after
// maxWaitingTime), and keeps the interface's event system off meanwhile. During the load phase they
// take no time.

#include <memory>

#include "engine/event.h"
#include "engine/object.h"
#include "logic/logic_node.h"

namespace engine {
class EventSystem;
}

namespace game {

class InventoryObject;

enum class InventoryItemsOperationEnum {
    AddItem = 0,
    RemoveItem = 1,
    SwapItem = 2,
    Show = 3,
    StopShow = 4,
    ActivateBackPanel = 5,
    DeactivateBackPanel = 6,
    RefreshInventoryUI = 7,
    SwapRemoveItem = 8,
};

class InventoryItemsLogicNode : public LogicNode<InventoryItemsLogicNode, NodeOutputs<2>> {
public:
    static constexpr float WaitingDuration = 999999.0f;

    InventoryItemsLogicNode() = default;
    // A copy carries the settings, not the run-time state or the subscriptions.
    InventoryItemsLogicNode(const InventoryItemsLogicNode& other);

    InventoryItemsOperationEnum Operation() const { return _operation; }
    void SetOperation(InventoryItemsOperationEnum value) { _operation = value; }
    const std::shared_ptr<InventoryObject>& InventoryItem() const { return _inventoryItem; }
    void SetInventoryItem(std::shared_ptr<InventoryObject> value) { _inventoryItem = std::move(value); }
    const std::shared_ptr<InventoryObject>& SecondInventoryItem() const { return _secondInventoryItem; }
    void SetSecondInventoryItem(std::shared_ptr<InventoryObject> value) { _secondInventoryItem = std::move(value); }
    const std::shared_ptr<InventoryObject>& ThirdInventoryItem() const { return _thirdInventoryItem; }
    void SetThirdInventoryItem(std::shared_ptr<InventoryObject> value) { _thirdInventoryItem = std::move(value); }
    bool ShowItemDoNotChangeCameraData() const { return _showItemDoNotChangeCameraData; }
    void SetShowItemDoNotChangeCameraData(bool value) { _showItemDoNotChangeCameraData = value; }
    bool ShowItemPanel() const { return _showItemPanel; }
    void SetShowItemPanel(bool value) { _showItemPanel = value; }

    float NodeDuration() const override;
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    void NodeExecutionUpdate(float deltaTime) override;
    NodeSlotEnum NodeExecutionFinish() override;

    float maxWaitingTime = 5.0f;

    // Run-time state of one run.
    bool breakDurationCondition = false;
    NodeSlotEnum resultSlot = NodeSlotEnum::S2;
    bool eventRegistered = false;
    float totalTime = 0.0f;
    engine::Ref<engine::EventSystem> StoredEventSystem;

private:
    bool waitsForPlayer() const;
    void prepareWait();
    bool swapWithName();
    void endWait();

    InventoryItemsOperationEnum _operation = InventoryItemsOperationEnum::AddItem;
    std::shared_ptr<InventoryObject> _inventoryItem;
    std::shared_ptr<InventoryObject> _secondInventoryItem;
    std::shared_ptr<InventoryObject> _thirdInventoryItem;
    bool _showItemDoNotChangeCameraData = false;
    bool _showItemPanel = true;
    engine::SubscriptionSet _pressSubscriptions;
};

}  // namespace game
