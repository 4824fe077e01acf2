#include "progress/inventory/inventory_manager.h"

#include <algorithm>

#include "engine/rendering/material.h"
#include "engine/rendering/shader.h"
#include "engine/time.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "player/camera/camera_data_constrain.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/texts/localisation_key.h"
#include "progress/inventory/inventory_object.h"
#include "progress/saves/persistence_manager.h"
#include "progress/stages/stage.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"

namespace game {

namespace {
constexpr const char* kToOne = "SetGreynessToOneRoutine";
constexpr const char* kToZero = "SetGreynessToZeroRoutine";
}  // namespace

void InventoryManager::Init() {
    AnimatorUIManager::Init();
    GreynessProperty = engine::Shader::PropertyToID("_Greyness");
    writeGreyness();
    RegisterRoutine(kToOne, [this](const std::any&) { return greynessRoutine(1.0f); });
    RegisterRoutine(kToZero, [this](const std::any&) { return greynessRoutine(0.0f); });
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

namespace {
bool InLoadPhase() { return PersistenceManager::InstanceExists() && PersistenceManager::Instance()->InLoadPhase(); }
}  // namespace

bool InventoryManager::available(const std::shared_ptr<InventoryObject>& item) const {
    return std::find(_availableItems.begin(), _availableItems.end(), item) != _availableItems.end();
}

bool InventoryManager::AddToInventory(const std::shared_ptr<InventoryObject>& invObject, bool showPanel, bool newItem) {
    if (!invObject || !available(invObject) ||
        std::find(_currentItems.begin(), _currentItems.end(), invObject) != _currentItems.end())
        return false;
    _currentItems.push_back(invObject);
    if (showPanel && !InLoadPhase()) AudioManager::Instance()->PlayAudioSound(Take_AudioItem);
    showInventoryPanel(invObject, newItem, showPanel);
    InventoryChanged.Raise();
    return true;
}

bool InventoryManager::RemoveFromInventory(const std::shared_ptr<InventoryObject>& invObject) {
    if (!invObject) return false;
    const auto it = std::find(_currentItems.begin(), _currentItems.end(), invObject);
    const bool removed = it != _currentItems.end();
    if (removed) _currentItems.erase(it);
    InventoryChanged.Raise();
    return removed;
}

bool InventoryManager::SwapCurrentItemForAnotherItem(const std::shared_ptr<InventoryObject>& what,
                                                     const std::shared_ptr<InventoryObject>& forThisNewOne,
                                                     bool showPanel, bool newItem) {
    if (!what || !forThisNewOne || !available(forThisNewOne)) return false;
    const auto it = std::find(_currentItems.begin(), _currentItems.end(), what);
    if (it == _currentItems.end()) {
        InventoryChanged.Raise();
        return false;
    }
    *it = forThisNewOne;
    if (showPanel && !InLoadPhase()) AudioManager::Instance()->PlayAudioSound(Combine_AudioItem);
    showInventoryPanel(forThisNewOne, newItem, showPanel);
    InventoryChanged.Raise();
    return true;
}

void InventoryManager::showInventoryPanel(const std::shared_ptr<InventoryObject>& invObject, bool newItem,
                                          bool showPanel) {
    if (!showPanel || InLoadPhase()) return;
    if (engine::Image* image = imageUI.get(); image && !invObject->SlotTexture().empty())
        image->sprite = invObject->SlotTexture();
    if (invObject->LocalizationKey()) showText(invObject->LocalizationKey());
    if (!UITexts().empty() && UITexts()[0])
        UITexts()[0]->changeDynamicKey(newItem ? LocalisationKeyForNewItem : LocalisationKeyForCompletedItem);
}

void InventoryManager::showText(const std::shared_ptr<LocalisationKey>& item) {
    if (!item || item->LocalKey().empty()) return;
    StopRoutine("DelayedClose");
    changeTextKey(item);
    OpenAnimationPanel(true);
}

void InventoryManager::hideText() {
    if (!panelIsActive() || !panelInOpenedState()) return;
    StopRoutine("DelayedClose");
    DelayedClosePanel(false, true);
}

engine::Routine InventoryManager::DelayedClose(float time) {
    co_await engine::WaitForSeconds(time);
    hideText();
}

void InventoryManager::SetCanShowAndUseItem(bool value) {
    if (value == _canShowAndUseItem) return;
    if (!value) {
        const StageControl* current = StageManager::Instance()->CurrentStageControl();
        if (current && current->ControledStage() && current->ControledStage()->DoNotGreyOutItems) {
            _canShowAndUseItem = value;
            return;
        }
    }
    StopRoutine(kToOne);
    StopRoutine(kToZero);
    StartRoutine(value ? kToZero : kToOne);
    _canShowAndUseItem = value;
}

engine::Routine InventoryManager::greynessRoutine(float goal) {
    const float start = CurrentGreyness;
    float elapsed = 0.0f;
    while (elapsed < GreynessTime) {
        elapsed += engine::Time::deltaTime();
        CurrentGreyness = start + (goal - start) * std::min(1.0f, elapsed / GreynessTime);
        writeGreyness();
        co_await engine::WaitForNextFrame();
    }
    CurrentGreyness = goal;
    writeGreyness();
}

void InventoryManager::writeGreyness() {
    if (UIWithGreyScale) UIWithGreyScale->SetFloat(GreynessProperty, CurrentGreyness);
}

}  // namespace game
