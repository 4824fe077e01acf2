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
class Transform;
}

namespace game {

class InventoryObject;
class StageControl;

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
    // Puts forThisNewOne into the slot of what (leaving any other slot it had).
    bool SwapCurrentItemForAnotherItem(const std::shared_ptr<InventoryObject>& what,
                                       const std::shared_ptr<InventoryObject>& forThisNewOne, bool showPanel,
                                       bool newItem);
    void SetNewInventoryItemName(const std::shared_ptr<LocalisationKey>& key) { InventoryNewItemName.Raise(key); }
    void ActivateBackPanel() { InventoryActivateBackPanel.Raise(); }
    void DeActivateBackPanel() { InventoryDeActivateBackPanel.Raise(); }
    void RefreshInventoryUI() { inventoryChanged(); }
    // Writes the carried items to the game's trace (at every change, and when loading has finished).
    void TraceCarried() const;

    // Opens the item view: the item's model before the camera and the player on the item's own stage.
    // False when items are disabled, an object is being handled, stage changes are not allowed, or the
    // item is missing, not carried or cannot be shown; true at once for the item already shown.
    bool ShowItem(const std::shared_ptr<InventoryObject>& item, bool DoNotChangeCameraData);
    // Closes the item view back to the stage and angles it was opened from; nothing while stage
    // changes are not allowed.
    void StopShowItem();
    // Where the item view returns to when it closes.
    void OverridePreviousMainStageControll(StageControl* sc, float hor, float ver);

    // Takes an item in hand; false when items are disabled, an object is being handled, more than one
    // finger touches, or an item is already in hand.
    bool HandlingItem_Show(const std::shared_ptr<InventoryObject>& invObject);
    // Releases the item in hand and, over its place, sends its correct-use signal. True when used.
    bool HandlingItem_StopShow(bool checkCorrectPosition);
    void HandlingItem_CorrectUse();
    void HandlingItem_InCorrectUse();
    // While an item is in hand: is the first finger over the item's own place?
    void CheckCorrectUse();

    const std::shared_ptr<InventoryObject>& CurrentlyHandling() const { return _currentlyHandling; }
    const std::shared_ptr<InventoryObject>& CurrentlyShowing() const { return _currentlyShowing; }
    // The spawned model of the viewed item; do not store.
    engine::Transform* InstanceOfShowingObject() const { return _instanceOfShowingObject.get(); }
    float AngleHorizontal() const { return _angleHorizontal; }
    float AngleVertical() const { return _angleVertical; }
    StageControl* PreviousMainGameStageControl() const;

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
    // Not read.
    float waitingTime = 2.0f;

protected:
    void Init() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine greynessRoutine(float goal);
    engine::Routine DelayedClose(float time);
    void showInventoryPanel(const std::shared_ptr<InventoryObject>& invObject, bool newItem, bool showPanel);
    void inventoryChanged();
    bool available(const std::shared_ptr<InventoryObject>& item) const;
    void writeGreyness();
    bool carried(const std::shared_ptr<InventoryObject>& item) const;
    // Undoes an opening that could not finish: the player never left the stage.
    void abandonShowItem();

    std::vector<std::shared_ptr<InventoryObject>> _availableItems;
    std::vector<std::shared_ptr<InventoryObject>> _currentItems;
    bool _canShowAndUseItem = true;
    std::shared_ptr<InventoryObject> _currentlyHandling;
    std::shared_ptr<InventoryObject> _currentlyShowing;
    engine::Ref<engine::Transform> _instanceOfShowingObject;
    float _angleHorizontal = 0.0f;
    float _angleVertical = 0.0f;
    engine::Ref<StageControl> _previousMainGameStageControl;
};

}  // namespace game
