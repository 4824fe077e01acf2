#pragma once
// One inventory slot on screen: shows the carried item at its index (with a plus sign for an
// incomplete item), opens the item view on a tap and takes the item in hand on a drag; while the item
// is in hand the slot shifts sideways with the finger and slides back after the release.

#include <memory>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math/animation_curve.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "progress/inventory/parked_element.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class BaseAnimationUI;
class InventoryObject;

class UIInventorySlot : public engine::Script {
public:
    UIInventorySlot();

    int InventorySlotIndex() const { return _inventorySlotIndex; }
    void SetInventorySlotIndex(int value) { _inventorySlotIndex = value < 0 ? 0 : value; }

    // Bound to the slot's tap, drag start and drag end; the drag end says whether the drop counts.
    void ClickOnSlot();
    void DragStartOnSlot();
    void DragEndOnSlot(bool checkCorrectPosition);

    engine::Ref<BaseAnimationUI> ShowHideAnimator;
    engine::Ref<engine::Image> SlotStain;
    engine::Ref<engine::Image> SlotImage;
    engine::Ref<engine::GameObject> PlusSignRoot;
    engine::Ref<engine::Transform> SlotOffsetRoot;
    float MaxOffSetWhenUsingItem = 20.0f;
    float EndUseAnimatedTime = 0.25f;
    engine::AnimationCurve RestoreOffsetCurve;
    engine::Ref<engine::Transform> outOfRenderPanel;

    float CurrentSlotOffsetPhase = 0.0f;
    bool SlotUseAnimated = false;
    bool SlotFinalAnimated = false;
    bool ItemInHand = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The carried item this slot shows, or null.
    std::shared_ptr<InventoryObject> item() const;
    void refresh();
    void onLoadingFinished();
    float fingerPhase() const;
    void applyOffset();
    engine::Routine StopSlotInUseRoutine();

    int _inventorySlotIndex = 0;
    ParkedElement _plusSign;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game
