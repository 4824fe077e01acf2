/*
 * Power and stage events decide whether the object should be visible, and one routine at a time
 * then moves the dissolve value towards 0 or 1. WriteDissolve copies that value into the material,
 * while Update separately animates the boost on the same material as long as the renderer is on.
 * _canEditMaterialProperties gates the material and shader writes only; the dissolve value and the
 * renderer's enabled state change regardless.
 */
#include "player/powers/objects/special_object.h"

#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "engine/time.h"
#include "player/powers/objects/stage_list.h"
#include "player/powers/player_powers_manager.h"
#include "progress/stages/stage_control.h"
#include "progress/stages/stage_manager.h"

namespace game {

void SpecialObject::Awake() {
    IdentifiableComponent::Awake();
    DissolveAttributeName = engine::Shader::PropertyToID("_Dissolve");
    BoostAttributeName = engine::Shader::PropertyToID("_Boost");
    Rend = GetComponent<engine::Renderer>();
    _subscriptions.Add(PlayerPowersManager::Instance()->PlayerPowerChanged.Subscribe(
        [this](PlayerPowersEnum p) { Instance_PlayerPowerChanged(p); }));
    _subscriptions.Add(StageManager::Instance()->NewStageEnter.Subscribe(
        [this](const std::shared_ptr<Stage>& from, const std::shared_ptr<Stage>& to) { Instance_NewStageEnter(from, to); }));
}

void SpecialObject::Start() {
    IdentifiableComponent::Start();
    // Starting at exactly 1 makes a hide do nothing until the object has begun to show.
    _currentDissolveValue = 1.0f;
    WriteDissolve();
    if (engine::Renderer* r = Rend.get()) r->SetEnabled(false);
}

bool SpecialObject::IsStageInMyList(const Stage* stage) const { return IsStageInList(_activeInStages, stage); }

void SpecialObject::Instance_PlayerPowerChanged(PlayerPowersEnum newPower) {
    // Any other power hides the object at once, whatever the stage.
    if (newPower != PlayerPowersEnum::EchoWaves) {
        HideSpecObejct(true);
        return;
    }
    StageControl* control = StageManager::Instance()->CurrentStageControl();
    if (control && (_activeInStages.empty() || IsStageInMyList(control->ControledStage().get()))) ShowSpecObejct(false);
}

void SpecialObject::Instance_NewStageEnter(const std::shared_ptr<Stage>& /*oldStage*/,
                                           const std::shared_ptr<Stage>& newStage) {
    // An empty list means every stage, so a change of stage alters nothing and the power handler
    // alone decides.
    if (PlayerPowersManager::Instance()->CurrentPower() != PlayerPowersEnum::EchoWaves || _activeInStages.empty()) return;
    if (IsStageInMyList(newStage.get())) {
        ShowSpecObejct(false);
    } else {
        // Leaving the listed stages dissolves the object out gradually, unlike losing the power.
        HideSpecObejct(false);
    }
}

void SpecialObject::ShowSpecObejct(bool immediate) {
    // Stopped first so that two fades never pull the value in opposite directions. The value stays
    // where it was: a show cut off at 0.4 is followed by a hide running from 0.4 to 1.
    StopAllRoutines();
    // The exact comparison holds because a finished routine stores exactly 0 or 1. An inactive
    // object starts no routine and keeps its value.
    if (_currentDissolveValue != 0.0f && gameObject()->activeInHierarchy()) StartRoutine(ShowSpecObjectRoutine(immediate));
}

void SpecialObject::HideSpecObejct(bool immediate) {
    StopAllRoutines();
    if (_currentDissolveValue != 1.0f && gameObject()->activeInHierarchy()) StartRoutine(HideSpecObjectRoutine(immediate));
}

engine::Routine SpecialObject::ShowSpecObjectRoutine(bool immediate) {
    SetLOD(ShowingLOD);
    if (!immediate) {
        const float speed =
            _useGlobalDissolveSpeed ? PlayerPowersManager::Instance()->EchoGlobalShowSpeed() : _localShowSpeed;
        if (engine::Renderer* r = Rend.get()) r->SetEnabled(true);
        while (_currentDissolveValue > 0.0f) {
            // Speed is dissolve per second, so at 2 a full fade takes half a second; at 0 the
            // value stands still and the loop keeps waiting.
            _currentDissolveValue -= engine::Time::deltaTime() * speed;
            WriteDissolve();
            co_await cashedWaitForEndOfFrame;
        }
    }
    // The last step can overshoot, say to -0.02; this puts back the exact end that ShowSpecObejct
    // tests for.
    _currentDissolveValue = 0.0f;
    WriteDissolve();
    SetLOD(RestingLOD);
    // On an immediate show the renderer comes on only here, after the value is written, so the old
    // dissolve is not drawn.
    if (engine::Renderer* r = Rend.get()) r->SetEnabled(true);
}

engine::Routine SpecialObject::HideSpecObjectRoutine(bool immediate) {
    SetLOD(ShowingLOD);
    if (!immediate) {
        const float speed =
            _useGlobalDissolveSpeed ? PlayerPowersManager::Instance()->EchoGlobalHideSpeed() : _localHideSpeed;
        // Stays visible while it dissolves out.
        if (engine::Renderer* r = Rend.get()) r->SetEnabled(true);
        while (_currentDissolveValue < 1.0f) {
            _currentDissolveValue += engine::Time::deltaTime() * speed;
            WriteDissolve();
            co_await cashedWaitForEndOfFrame;
        }
    }
    _currentDissolveValue = 1.0f;
    WriteDissolve();
    SetLOD(RestingLOD);
    // Switched off last, so a gradual hide is seen to its end; this also halts the boost in
    // Update.
    if (engine::Renderer* r = Rend.get()) r->SetEnabled(false);
}

void SpecialObject::Update() {
    engine::Renderer* r = Rend.get();
    if (!_canEditMaterialProperties || !r || !r->enabled()) return;
    BoostParamElapsedTime += engine::Time::deltaTime();
    // Carries the overshoot into the next period: with a period of 1, 1.03 becomes 0.03.
    if (BoostParamElapsedTime > _boostCurvePeriod) BoostParamElapsedTime -= _boostCurvePeriod;
    if (const std::shared_ptr<engine::Material> m = r->sharedMaterial())
        m->SetFloat(BoostAttributeName, _boostCurve.Evaluate(BoostParamElapsedTime / _boostCurvePeriod));
}

void SpecialObject::WriteDissolve() {
    if (!_canEditMaterialProperties) return;
    if (engine::Renderer* r = Rend.get())
        if (const std::shared_ptr<engine::Material> m = r->sharedMaterial()) m->SetFloat(DissolveAttributeName, _currentDissolveValue);
}

// The limit belongs to the shader, so other materials using the same shader object are affected
// too.
void SpecialObject::SetLOD(int lod) {
    if (!_canEditMaterialProperties) return;
    if (engine::Renderer* r = Rend.get())
        if (const std::shared_ptr<engine::Material> m = r->sharedMaterial())
            if (m->shader()) m->shader()->SetMaximumLOD(lod);
}

}  // namespace game
