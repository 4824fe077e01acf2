#include "progress/inventory/inventory_manager.h"

#include <algorithm>

#include "engine/rendering/material.h"
#include "engine/rendering/shader.h"
#include "engine/time.h"
#include "frontend/texts/localisation_key.h"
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
}

void InventoryManager::showText(const std::shared_ptr<LocalisationKey>& item) {
    if (!item || item->LocalKey().empty()) return;
    StopCoroutine("DelayedClose");
    changeTextKey(item);
    OpenAnimationPanel(true);
}

void InventoryManager::hideText() {
    if (!panelIsActive() || !panelInOpenedState()) return;
    StopCoroutine("DelayedClose");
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
    StopCoroutine(kToOne);
    StopCoroutine(kToZero);
    StartCoroutine(value ? kToZero : kToOne);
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
