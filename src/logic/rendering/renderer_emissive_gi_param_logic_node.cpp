/*
 * Takes the start colour from the renderer's material but sends the blended colour to the
 * renderer's emissive GI, so the material keeps its value.
 */
#include "logic/rendering/renderer_emissive_gi_param_logic_node.h"

#include "engine/rendering/material.h"
#include "logic/rendering/renderer_material_target.h"

namespace game {

void RendererEmissiveGIParamLogicNode::TweenStart() {
    engine::Renderer* renderer = FirstRendererOf(_rendererObject);
    // Stored before the null check, so a run that finds no renderer does not go on writing to the
    // one of an earlier run.
    _run->CurrentRenderer = renderer;
    if (!renderer) return;
    // Without the property the fade starts from the previous value: transparent black in a fresh run.
    const std::shared_ptr<engine::Material> material = renderer->material();
    if (material && material->HasProperty("_EmissionColor")) _run->StartEmissionColor = material->GetColor("_EmissionColor");
}

void RendererEmissiveGIParamLogicNode::TweenWrite(float t) {
    const float p = TweenClock::Factor(_modificationCurve, t);
    if (engine::Renderer* renderer = _run->CurrentRenderer.get())
        renderer->SetEmissiveGI(TweenClock::Interpolate(_run->StartEmissionColor, EndValue(), p));
}

void RendererEmissiveGIParamLogicNode::TweenFinish() { TweenWrite(1.0f); }

}  // namespace game
