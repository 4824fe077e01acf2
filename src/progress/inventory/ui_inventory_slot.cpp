/*
 * Shows the carried item at this slot's index and turns clicks and drags into calls to
 * InventoryManager. The item is looked up afresh on each use, never stored, so the slot follows
 * the manager's list. During a drag the finger drives the slot's sideways offset; on release a
 * routine glides it back to zero. ItemInHand marks that this slot took the item, and only then may
 * it release it.
 */
#include "progress/inventory/ui_inventory_slot.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/screen.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "frontend/panels/base_animation_ui.h"
#include "player/input/input_manager_advanced.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/inventory/inventory_object.h"
#include "progress/stages/stage_manager.h"

namespace game {

UIInventorySlot::UIInventorySlot() : RestoreOffsetCurve(engine::AnimationCurve::LinearZeroToOne()) {}

void UIInventorySlot::Awake() {
    // The plus sign is optional: without a root, the later Show and Hide calls do nothing.
    _plusSign.Remember(PlusSignRoot ? PlusSignRoot->transform() : nullptr, outOfRenderPanel.get());
    _plusSign.Hide();
    _subscriptions.Add(StageManager::Instance()->LoadingFinishedEvent.Subscribe([this] { onLoadingFinished(); }));
    // A second finger ends the drag without trying to use the item. Slots that hold nothing ignore
    // the call.
    _subscriptions.Add(InputManagerAdvanced::Instance()->StartedDoubleTouching.Subscribe([this] { DragEndOnSlot(false); }));
}

void UIInventorySlot::Start() {
    // Presses on a slot never reach the stage.
    InputManagerAdvanced::Instance()->RegisterNewGameZone(GameZoneType::InventorySlot,
                                                          GetComponent<engine::RectTransform>());
    if (engine::Image* stain = SlotStain.get()) {
        engine::Transform* t = stain->transform();
        // Turns each slot's stain a quarter further so neighbours look different: slot 1 by 90
        // degrees, slot 2 by 180, and slot 4 again like slot 0.
        t->SetLocalRotation(t->localRotation() *
                            engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(_inventorySlotIndex) * 90.0f));
    }
}

void UIInventorySlot::onLoadingFinished() {
    // Inventory changes during loading are not listened to, so this first refresh catches up with
    // them.
    refresh();
    _subscriptions.Add(InventoryManager::Instance()->InventoryChanged.Subscribe([this] { refresh(); }));
}

// Null means an empty slot: with two items carried, slots 0 and 1 have one and slot 2 gets null.
std::shared_ptr<InventoryObject> UIInventorySlot::item() const {
    const auto& items = InventoryManager::Instance()->CurrentItems();
    return _inventorySlotIndex < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(_inventorySlotIndex)]
                                                                 : nullptr;
}

void UIInventorySlot::refresh() {
    const std::shared_ptr<InventoryObject> shown = item();
    if (ItemInHand) {
        // The slot's item is still in hand: the hold goes on. Otherwise the hold ends, unused, so the
        // inventory does not keep an item in hand that no slot will release.
        if (shown && shown == InventoryManager::Instance()->CurrentlyHandling()) return;
        // Ending the drag switches the image back on, so the code below must still run to redraw
        // the slot or blank it.
        DragEndOnSlot(false);
    }
    engine::Image* image = SlotImage.get();
    if (shown) {
        if (image) {
            image->sprite = shown->SlotTexture();
            image->SetColor(engine::Color::White());
            image->SetEnabled(true);
        }
        if (shown->NotCompleteFlag())
            _plusSign.Show();
        else
            _plusSign.Hide();
        if (BaseAnimationUI* panel = ShowHideAnimator.get()) panel->OpenAnimationPanel(true);
        CurrentSlotOffsetPhase = 0.0f;
        applyOffset();
        return;
    }
    if (image) {
        image->SetEnabled(false);
        image->sprite.clear();
        image->SetColor(engine::Color::Clear());
    }
    _plusSign.Hide();
    if (BaseAnimationUI* panel = ShowHideAnimator.get()) panel->DelayedClosePanel(false, true);
}

void UIInventorySlot::ClickOnSlot() {
    if (const auto shown = item()) InventoryManager::Instance()->ShowItem(shown, false);
}

void UIInventorySlot::DragStartOnSlot() {
    const std::shared_ptr<InventoryObject> shown = item();
    if (ItemInHand || !shown) return;
    // The manager may refuse, for example when another item is already in hand; the slot then
    // stays as it was.
    ItemInHand = InventoryManager::Instance()->HandlingItem_Show(shown);
    if (!ItemInHand) return;
    if (engine::Image* image = SlotImage.get()) image->SetEnabled(false);
    // A glide left from an earlier drag would otherwise keep writing the phase that the finger now
    // controls.
    StopAllRoutines();
    CurrentSlotOffsetPhase = fingerPhase();
    SlotUseAnimated = true;
}

void UIInventorySlot::DragEndOnSlot(bool checkCorrectPosition) {
    if (!ItemInHand) return;
    if (engine::Image* image = SlotImage.get()) image->SetEnabled(true);
    SlotUseAnimated = false;
    // Only a slot that still has an item glides back.
    if (item()) {
        StopAllRoutines();
        StartRoutine(StopSlotInUseRoutine());
    }
    // Cleared before the manager is told: using the item may change the inventory, and a refresh
    // raised inside that call must not end the same drag again.
    ItemInHand = false;
    InventoryManager::Instance()->HandlingItem_StopShow(checkCorrectPosition);
}

// Finger position as 0 to 1 across the left half of the screen: at width 1920, x 480 gives 0.5,
// and anything from 960 on gives 1. A screen without width gives 0 instead of dividing by zero.
float UIInventorySlot::fingerPhase() const {
    const float half = static_cast<float>(engine::Screen::width() / 2);
    if (half <= 0.0f) return 0.0f;
    return engine::Mathf::Clamp01(InputManagerAdvanced::Instance()->GetPositionOfFirstInputInfo().x / half);
}

void UIInventorySlot::applyOffset() {
    if (engine::Transform* offset = SlotOffsetRoot.get())
        offset->SetLocalPosition(
            engine::Vector3(CurrentSlotOffsetPhase * MaxOffSetWhenUsingItem, 0.0f, offset->localPosition().z));
}

void UIInventorySlot::Update() {
    // While dragging, the phase comes from the finger; during the glide the routine writes it and
    // Update only applies it.
    if (SlotUseAnimated) CurrentSlotOffsetPhase = fingerPhase();
    if (SlotUseAnimated || SlotFinalAnimated) applyOffset();
}

engine::Routine UIInventorySlot::StopSlotInUseRoutine() {
    SlotFinalAnimated = true;
    // With no glide time the slot jumps home at once.
    if (EndUseAnimatedTime <= 0.0f) {
        CurrentSlotOffsetPhase = 0.0f;
        applyOffset();
        SlotFinalAnimated = false;
        co_return;
    }
    const float start = CurrentSlotOffsetPhase;
    float elapsed = 0.0f;
    while (elapsed < EndUseAnimatedTime) {
        elapsed += engine::Time::deltaTime();
        // The glide starts from wherever the finger left the slot: from 0.8, halfway through on
        // the default linear curve, the phase is 0.4.
        CurrentSlotOffsetPhase = engine::Mathf::Lerp(start, 0.0f, RestoreOffsetCurve.Evaluate(elapsed / EndUseAnimatedTime));
        co_await engine::WaitForNextFrame();
    }
    // The last step can overshoot the glide time and a custom curve need not end at one, so the
    // rest position is set exactly. It is applied here because Update stops doing so once the flag
    // is cleared.
    CurrentSlotOffsetPhase = 0.0f;
    applyOffset();
    SlotFinalAnimated = false;
}

}  // namespace game
