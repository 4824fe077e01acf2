/*
 * Holds the items the player carries and runs what can be done with them: announcing, viewing and
 * using them. Changes to the carried list go through add, remove and swap, which raise
 * InventoryChanged and write a trace. ShowItem makes an instance of the item's model, remembers
 * the main stage and its camera angles and moves to the item's stage; StopShowItem reverses this.
 * An item in hand is tested against the scene each frame, and the outcome is used on release.
 * _canShowAndUseItem blocks both viewing and taking in hand, and drives the greying of the slots.
 */
#include "progress/inventory/inventory_manager.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/layer_mask.h"
#include "engine/math/quaternion.h"
#include "engine/objects.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/rendering/material.h"
#include "engine/rendering/screen.h"
#include "engine/rendering/shader.h"
#include "engine/time.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "foundation/components_manager.h"
#include "foundation/game_trace.h"
#include "foundation/logging.h"
#include "logic/events/custom_signal_event_data.h"
#include "logic/graphical_logic_handler.h"
#include "player/camera/camera_data.h"
#include "player/camera/camera_data_constrain.h"
#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"
#include "player/input/input_action_manager.h"
#include "player/input/input_manager_advanced.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/texts/localisation_key.h"
#include "progress/inventory/game_view_manager.h"
#include "progress/inventory/inv_item_place.h"
#include "progress/inventory/inventory_object.h"
#include "progress/inventory/item_in_hand_manager.h"
#include "progress/saves/persistence_manager.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"

namespace game {

namespace {
// These names are the keys for registering, starting and stopping the fades, so the same constants
// must be used in each place.
constexpr const char* kToOne = "SetGreynessToOneRoutine";
constexpr const char* kToZero = "SetGreynessToZeroRoutine";
}  // namespace

void InventoryManager::Init() {
    AnimatorUIManager::Init();
    // Must be looked up before the first writeGreyness, which addresses the material by this id.
    GreynessProperty = engine::Shader::PropertyToID("_Greyness");
    writeGreyness();
    RegisterRoutine(kToOne, [this](const std::any&) { return greynessRoutine(1.0f); });
    RegisterRoutine(kToZero, [this](const std::any&) { return greynessRoutine(0.0f); });
    // The argument has to be stored as a float: an int or double in the std::any makes any_cast
    // throw.
    RegisterRoutine("DelayedClose", [this](const std::any& time) { return DelayedClose(std::any_cast<float>(time)); });
    // Each item's view opens at its own stage's default angles until the player has turned it.
    for (const auto& item : _availableItems) {
        engine::GameObject* model = item ? item->ObjectPrefab() : nullptr;
        const StageControl* control = model ? model->GetComponent<StageControl>() : nullptr;
        if (!control || !control->ControledStage() || !control->ControledStage()->CameraConstraint()) continue;
        const auto& constraint = *control->ControledStage()->CameraConstraint();
        item->SetTempDefaultHorizontalAngle(constraint.HorizontalDefault());
        item->SetTempDefaultVerticalAngle(constraint.VerticalDefault());
    }
}

void InventoryManager::Start() {
    AnimatorUIManager::Start();
    const float height = static_cast<float>(engine::Screen::height());
    transform()->SetLocalPosition(engine::Vector3(0.5f, 0.5f, 0.0f));
    // Stretches the height by the aspect ratio: a 1920 by 1080 screen gives a y scale of about
    // 1.78. A height of 0 falls back to 1.
    transform()->SetLocalScale(
        engine::Vector3(1.0f, height > 0.0f ? static_cast<float>(engine::Screen::width()) / height : 1.0f, 1.0f));
}

void InventoryManager::Update() {
    AnimatorUIManager::Update();
    CheckCorrectUse();
}

bool InventoryManager::carried(const std::shared_ptr<InventoryObject>& item) const {
    // Compares pointers, so two separate objects describing the same item count as different.
    return std::find(_currentItems.begin(), _currentItems.end(), item) != _currentItems.end();
}

bool InventoryManager::available(const std::shared_ptr<InventoryObject>& item) const {
    return std::find(_availableItems.begin(), _availableItems.end(), item) != _availableItems.end();
}

// Called after the list has been edited, so listeners and the trace see the new contents.
void InventoryManager::inventoryChanged() {
    InventoryChanged.Raise();
    TraceCarried();
}

void InventoryManager::TraceCarried() const {
    GameTrace::Write(GameTrace::Kind::Inventory, [this] {
        std::string line = "inventory [";
        for (std::size_t i = 0; i < _currentItems.size(); ++i) {
            if (i > 0) line += ", ";
            // Writes a line such as "inventory [key, lamp]"; an empty entry appears as "none".
            line += _currentItems[i] ? _currentItems[i]->InvObjectName() : std::string("none");
        }
        return line + "]";
    });
}

bool InventoryManager::AddToInventory(const std::shared_ptr<InventoryObject>& invObject, bool showPanel, bool newItem) {
    // An item must be among the available ones and can be carried only once; a refused item
    // changes nothing and raises no event.
    if (!invObject || !available(invObject) || carried(invObject)) return false;
    _currentItems.push_back(invObject);
    // While a scene loads, the item is still added and listeners are still told, but there is no
    // sound or panel.
    if (showPanel && !PersistenceManager::SceneInLoadPhase()) AudioManager::Instance()->PlayAudioSound(Take_AudioItem);
    showInventoryPanel(invObject, newItem, showPanel);
    inventoryChanged();
    return true;
}

bool InventoryManager::RemoveFromInventory(const std::shared_ptr<InventoryObject>& invObject) {
    if (!invObject) return false;
    const auto it = std::find(_currentItems.begin(), _currentItems.end(), invObject);
    const bool removed = it != _currentItems.end();
    if (removed) _currentItems.erase(it);
    // Raised even when the item was not carried, so listeners may be told without a real change;
    // the return value tells the two apart.
    inventoryChanged();
    return removed;
}

// Replaces the item in place, so the new one takes over the old one's position. With A, B, C
// carried, swapping A for C first removes C and then writes it over A, leaving C, B. Swapping an
// item for itself keeps the list as it is.
bool InventoryManager::SwapCurrentItemForAnotherItem(const std::shared_ptr<InventoryObject>& what,
                                                     const std::shared_ptr<InventoryObject>& forThisNewOne,
                                                     bool showPanel, bool newItem) {
    if (!what || !forThisNewOne || !available(forThisNewOne)) return false;
    if (!carried(what)) {
        // The swap fails but listeners are still told, unlike the refusals above, which return
        // silently.
        inventoryChanged();
        return false;
    }
    // The new item may be carried already: it leaves its other slot, so no item shows in two slots.
    if (what != forThisNewOne) std::erase(_currentItems, forThisNewOne);
    *std::find(_currentItems.begin(), _currentItems.end(), what) = forThisNewOne;
    if (showPanel && !PersistenceManager::SceneInLoadPhase())
        AudioManager::Instance()->PlayAudioSound(Combine_AudioItem);
    showInventoryPanel(forThisNewOne, newItem, showPanel);
    inventoryChanged();
    return true;
}

// The callers have already ruled out a null item; it is dereferenced here without a check.
void InventoryManager::showInventoryPanel(const std::shared_ptr<InventoryObject>& invObject, bool newItem,
                                          bool showPanel) {
    if (!showPanel || PersistenceManager::SceneInLoadPhase()) return;
    // An item without a slot texture leaves the image of the previous announcement in place.
    if (engine::Image* image = imageUI.get(); image && !invObject->SlotTexture().empty())
        image->sprite = invObject->SlotTexture();
    if (invObject->LocalizationKey()) showText(invObject->LocalizationKey());
    // The first text is the caption: it tells a newly found item from one completed by a swap.
    if (!UITexts().empty() && UITexts()[0])
        UITexts()[0]->changeDynamicKey(newItem ? LocalisationKeyForNewItem : LocalisationKeyForCompletedItem);
}

void InventoryManager::showText(const std::shared_ptr<LocalisationKey>& item) {
    if (!item || item->LocalKey().empty()) return;
    // A close still pending from an earlier text would otherwise shut the panel on this one.
    StopRoutine("DelayedClose");
    changeTextKey(item);
    OpenAnimationPanel(true);
}

void InventoryManager::hideText() {
    // Acts only on a fully opened panel, so a call during the opening animation is ignored.
    if (!panelIsActive() || !panelInOpenedState()) return;
    StopRoutine("DelayedClose");
    DelayedClosePanel(false, true);
}

engine::Routine InventoryManager::DelayedClose(float time) {
    co_await engine::WaitForSeconds(time);
    hideText();
}

// Sets whether items can be viewed and used, and fades the slots to match: greyness 0 when
// allowed, 1 when not.
void InventoryManager::SetCanShowAndUseItem(bool value) {
    if (value == _canShowAndUseItem) return;
    if (!value) {
        const StageControl* current = StageManager::Instance()->CurrentStageControl();
        // On such a stage the items are blocked without turning grey, so the flag changes and no
        // fade starts.
        if (current && current->ControledStage() && current->ControledStage()->DoNotGreyOutItems) {
            _canShowAndUseItem = value;
            return;
        }
    }
    // Both fades write CurrentGreyness, so a running one must end before the other begins.
    StopRoutine(kToOne);
    StopRoutine(kToZero);
    StartRoutine(value ? kToZero : kToOne);
    _canShowAndUseItem = value;
}

engine::Routine InventoryManager::greynessRoutine(float goal) {
    // Starting from the present value lets a reversed fade go on without a jump. From 0.4 towards
    // 0, half of GreynessTime gives 0.2; the fade takes the full time however short the way.
    const float start = CurrentGreyness;
    float elapsed = 0.0f;
    while (elapsed < GreynessTime) {
        elapsed += engine::Time::deltaTime();
        CurrentGreyness = start + (goal - start) * std::min(1.0f, elapsed / GreynessTime);
        writeGreyness();
        co_await engine::WaitForNextFrame();
    }
    // Lands exactly on the goal, and sets it at once when GreynessTime is 0 or less and the loop
    // does not run.
    CurrentGreyness = goal;
    writeGreyness();
}

void InventoryManager::writeGreyness() {
    if (UIWithGreyScale) UIWithGreyScale->SetFloat(GreynessProperty, CurrentGreyness);
}

namespace {

bool HandlingActionObject() { return InputActionManager::Instance()->InActionObjectManipulation(); }

CameraPrimary* InventoryCamera() { return CameraManager::Instance()->CurrentPrimaryCamera(); }

bool OnMainGameStage(const StageControl* control) { return control && !control->IsInventoryItemStage(); }

}  // namespace

// Returns true when the item is on view, also when it already was, and false when it is blocked,
// not carried or cannot be set up.
bool InventoryManager::ShowItem(const std::shared_ptr<InventoryObject>& item, bool DoNotChangeCameraData) {
    if (!_canShowAndUseItem || HandlingActionObject() || !item) return false;
    if (item == _currentlyShowing) return true;
    if (!carried(item)) return false;
    // Closing an open view needs a stage change; without one the first view would stay half open
    // under the second, so refuse before changing anything.
    StageManager* stages = StageManager::Instance();
    if (!stages->CanTransitionStage()) return false;
    if (_instanceOfShowingObject || _currentlyShowing) StopShowItem();

    // From here on a failure has to go through abandonShowItem, or the game would stay in the
    // inventory view with no item.
    GameViewManager::Instance()->ChangeGameView(InGameViewEnum::InventoryView);
    _currentlyShowing = item;
    CameraManager* cameras = CameraManager::Instance();
    if (engine::GameObject* prefab = item->ObjectPrefab()) {
        engine::GameObject* instance =
            engine::Instantiate(*prefab, cameras->CameraManSource()->transform()->position(),
                                engine::Quaternion::Euler(item->StartRotation()));
        _instanceOfShowingObject = instance->transform();
    }
    if (!_instanceOfShowingObject) {
        abandonShowItem();
        return false;
    }
    // Found by the item's id among the registered components, not taken from the instance; a
    // missing stage is logged and the view is undone.
    StageControl* itemStage = ComponentsManager::Instance()->TryGetIDComponent<StageControl>(item->InitStageControlID());
    if (!itemStage || !itemStage->ControledStage()) {
        Logging::LogBugReport("Inventory item " + item->InvObjectName() + " has no stage control to show it on.",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::ERROR);
        abandonShowItem();
        return false;
    }

    StageControl* current = stages->CurrentStageControl();
    CameraData& camera = cameras->GetCameraData();
    // Saved only when coming from a main stage. If the current stage belongs to an item, its
    // camera angles would replace those needed for the way back.
    if (OnMainGameStage(current)) {
        _angleHorizontal = camera.HorizontalAngle();
        _angleVertical = camera.VerticalAngle();
    }
    // Read before SetNewStage gives the camera the item's own angles; they are put back after it.
    const float keptDistance = DoNotChangeCameraData ? camera.Distance() : 0.0f;
    const float keptVertical = DoNotChangeCameraData ? camera.VerticalAngle() : 0.0f;
    const float keptHorizontal = DoNotChangeCameraData ? camera.HorizontalAngle() : 0.0f;
    InventoryStartShowItem.Raise();
    GameTrace::Write(GameTrace::Kind::Inventory, [this] {
        return "item view opened " + (_currentlyShowing ? _currentlyShowing->InvObjectName() : std::string("none"));
    });
    if (OnMainGameStage(current)) _previousMainGameStageControl = current;

    if (GraphicalLogicHandler* handler = itemStage->LogicHandler()) {
        // The item's logic hears that its instance exists before the stage changes.
        CustomSignalEventData created("sys_itemInstanceCreated");
        handler->NewEvent(&created);
    }
    stages->SetNewStage(itemStage, true, true, item->TempDefaultHorizontalAngle(), item->TempDefaultVerticalAngle());
    CameraPrimary* primary = InventoryCamera();
    if (DoNotChangeCameraData && primary) {
        camera.SetDistance(keptDistance);
        camera.SetHorizontalAngle(keptHorizontal);
        camera.SetVerticalAngle(keptVertical);
        // Applies the restored values at once instead of letting the camera travel to them.
        primary->InstantTransition();
    }
    if (primary) primary->TurnCameraForInventoryBckOn();
    AudioManager::Instance()->PlayAudioSound(ShowItemAudioItem);
    return true;
}

// Undoes a view that failed to open. No stage has changed and no start event or sound has gone out
// yet, so none is reversed here.
void InventoryManager::abandonShowItem() {
    if (engine::Transform* instance = _instanceOfShowingObject.get()) engine::Destroy(instance->gameObject());
    _instanceOfShowingObject.reset();
    _currentlyShowing.reset();
    GameViewManager::Instance()->ChangeGameView(InGameViewEnum::GamePlayView);
}

void InventoryManager::StopShowItem() {
    StageManager* stages = StageManager::Instance();
    // Does nothing while the stages cannot change or when no item is shown; the view then stays
    // open and callers get no sign of it.
    if (!stages->CanTransitionStage() || !_currentlyShowing) return;
    const CameraData& camera = CameraManager::Instance()->GetCameraData();
    // Read while the camera still shows the item, before the stage change below moves it, so the
    // next view of this item opens as the player left it.
    _currentlyShowing->SetTempDefaultHorizontalAngle(camera.HorizontalAngle());
    _currentlyShowing->SetTempDefaultVerticalAngle(camera.VerticalAngle());
    if (engine::Transform* instance = _instanceOfShowingObject.get()) engine::Destroy(instance->gameObject());
    _instanceOfShowingObject.reset();
    _currentlyShowing.reset();
    GameViewManager::Instance()->ChangeGameView(InGameViewEnum::GamePlayView);
    StageControl* back = _previousMainGameStageControl.get();
    // Cleared before the stage change, so PreviousMainGameStageControl already returns null to
    // code that runs during it.
    _previousMainGameStageControl.reset();
    stages->SetNewStage(back, true, true, _angleHorizontal, _angleVertical);
    InventoryStopShowItem.Raise();
    GameTrace::Write(GameTrace::Kind::Inventory, [] { return "item view closed"; });
    if (CameraPrimary* primary = InventoryCamera()) primary->TurnCameraForInventoryBcksOff();
    AudioManager::Instance()->PlayAudioSound(StopShowItemAudioItem);
}

StageControl* InventoryManager::PreviousMainGameStageControl() const { return _previousMainGameStageControl.get(); }

// Changes where StopShowItem will lead and at which angles. A later ShowItem from a main stage
// overwrites these values.
void InventoryManager::OverridePreviousMainStageControll(StageControl* sc, float hor, float ver) {
    _previousMainGameStageControl = sc;
    _angleHorizontal = hor;
    _angleVertical = ver;
}

bool InventoryManager::HandlingItem_Show(const std::shared_ptr<InventoryObject>& invObject) {
    // Only one item can be in hand at a time, and a second finger on the screen prevents taking
    // one.
    if (!_canShowAndUseItem || HandlingActionObject() || !invObject || InputManagerAdvanced::TouchCount() > 1 ||
        _currentlyHandling)
        return false;
    _currentlyHandling = invObject;
    ItemInHandManager::Instance()->HandlingItem_Show(invObject->SlotTexture(), false);
    return true;
}

// Releases the item in hand. A correct use signals the logic handler named by the item, but the
// result is true even if that handler is not found. With checkCorrectPosition false the item is
// just put away, with no signal and a false result.
bool InventoryManager::HandlingItem_StopShow(bool checkCorrectPosition) {
    ItemInHandManager* hand = ItemInHandManager::Instance();
    // Must be read before the hand is told to stop showing.
    const bool correct = hand->HandlingItemCorrectUse();
    if (correct && checkCorrectPosition && _currentlyHandling) {
        IdentifiableComponent* target =
            ComponentsManager::Instance()->TryGetIDComponent(_currentlyHandling->CorrectUseLogicHandlerID());
        if (LogicHandler* handler = target ? target->GetComponent<LogicHandler>() : nullptr) {
            CustomSignalEventData used(_currentlyHandling->CorrectUseCustomSignalValue());
            handler->NewEvent(&used);
        }
    }
    // Released only after the signal, whose value comes from this item.
    _currentlyHandling.reset();
    hand->HandlingItem_StopShow();
    return checkCorrectPosition && correct;
}

void InventoryManager::HandlingItem_CorrectUse() { ItemInHandManager::Instance()->HandlingItem_CorrectUse(); }

void InventoryManager::HandlingItem_InCorrectUse() { ItemInHandManager::Instance()->HandlingItem_InCorrectUse(); }

// Runs each frame while an item is in hand, so the state read on release stems from the latest
// check.
void InventoryManager::CheckCorrectUse() {
    if (!_currentlyHandling) return;
    static constexpr float MaxDistance = 50.0f;
    const engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    bool correct = false;
    if (camera) {
        const engine::Ray ray = camera->ScreenPointToRay(InputManagerAdvanced::Instance()->GetPositionOfFirstInputInfo());
        // Blocking colliders are included so that the ray can end on an obstacle. Such a hit
        // carries no InvItemPlace and counts as incorrect, as does a ray that meets nothing within
        // 50 units.
        const std::uint32_t mask =
            engine::LayerMask::GetMask({InvItemPlace::InvItemPlaceLayerName, "BlockingColliders"});
        if (engine::Physics::Raycast(ray, hit, MaxDistance, mask) && hit.collider) {
            const InvItemPlace* place = hit.collider->GetComponent<InvItemPlace>();
            // The place must expect this very object; another item over the same place is
            // incorrect.
            correct = place && place->ItemToPlace() == _currentlyHandling;
        }
    }
    if (correct)
        HandlingItem_CorrectUse();
    else
        HandlingItem_InCorrectUse();
}

}  // namespace game
