/*
 * Carries the time handle through curves into material properties on each frame of the window
 * phase. Start looks up the two shared ids and subscribes to the power, Update passes the
 * manager's handle position to Apply, and the subclasses choose which materials receive the
 * results.
 */
#include "player/powers/objects/time_shift_object_controler.h"

#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "player/powers/player_powers_manager.h"

namespace game {

void TimeShiftPhaseControler::Start() {
    _opacityId = engine::Shader::PropertyToID(PARAM_OPACITY);
    _intensityId = engine::Shader::PropertyToID(PARAM_INTENSITY);
    _powerChanged = PlayerPowersManager::Instance()->PlayerPowerChanged.Subscribe(
        [this](PlayerPowersEnum p) { _InTimeWindowPhase = p == PlayerPowersEnum::TimeShiftTimeWindowPhase; });
}

void TimeShiftPhaseControler::Update() {
    if (_InTimeWindowPhase) Apply(PlayerPowersManager::Instance()->CurrentTimeHandlePosition());
}

void TimeShiftObjectControler::Awake() { _TimeShiftObjectRenderer = GetComponent<engine::Renderer>(); }

void TimeShiftObjectControler::SetFloatVal(int id, float value) {
    engine::Renderer* renderer = _TimeShiftObjectRenderer.get();
    if (!renderer) return;
    const std::shared_ptr<engine::Material> shared = renderer->sharedMaterial();
    // The shared material answers for both modes, so the renderer is asked for its own copy just
    // when the property exists.
    if (!shared || !shared->HasProperty(id)) return;
    if (_useSharedMaterial) {
        shared->SetFloat(id, value);
    } else if (const std::shared_ptr<engine::Material> own = renderer->material()) {
        own->SetFloat(id, value);
    }
}

void TimeShiftObjectControler::Apply(float h) {
    SetFloatVal(_intensityId, _intensityCurve.Evaluate(h));
    SetFloatVal(_opacityId, _opacityCurve.Evaluate(h));
}

// The colour id is looked up here because Start belongs to the base, which fills the other two ids
// there.
void TimeShiftObjectControlerToMaterial::Awake() { _colorId = engine::Shader::PropertyToID(PARAM_COLOR); }

void TimeShiftObjectControlerToMaterial::SetFloatVal(int id, float value) {
    // These writes go straight to the listed materials, so every object that uses one of them
    // shows the change.
    for (const auto& material : SharedMaterials)
        if (material) material->SetFloat(id, value);
}

void TimeShiftObjectControlerToMaterial::SetColorVal(int id, engine::Color value) {
    for (const auto& material : SharedMaterials)
        if (material) material->SetColor(id, value);
}

void TimeShiftObjectControlerToMaterial::Apply(float h) {
    SetFloatVal(_intensityId, _intensityCurve.Evaluate(h));
    SetFloatVal(_opacityId, _opacityCurve.Evaluate(h));
    SetColorVal(_colorId, ColorGradient.Evaluate(h));
}

}  // namespace game
