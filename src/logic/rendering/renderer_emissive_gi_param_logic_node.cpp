#include "logic/rendering/renderer_emissive_gi_param_logic_node.h"

#include "engine/rendering/material.h"
#include "logic/rendering/renderer_material_target.h"

namespace game {

void RendererEmissiveGIParamLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    engine::Renderer* renderer = FirstRendererOf(_rendererObject);
    _run->CurrentRenderer = renderer;
    if (!renderer) return;
    // Without the property the fade starts from the previous value: transparent black in a fresh run.
    const std::shared_ptr<engine::Material> material = renderer->material();
    if (material && material->HasProperty("_EmissionColor")) _run->StartEmissionColor = material->GetColor("_EmissionColor");
}

void RendererEmissiveGIParamLogicNode::NodeExecutionUpdate(float deltaTime) {
    if (_changeDuration <= 0.0f) return;
    const float p = _run->clock.Advance(deltaTime, _changeDuration, _modificationCurve);
    if (engine::Renderer* renderer = _run->CurrentRenderer.get())
        renderer->SetEmissiveGI(TweenClock::Interpolate(_run->StartEmissionColor, EndValue(), p));
}

NodeSlotEnum RendererEmissiveGIParamLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (engine::Renderer* renderer = _run->CurrentRenderer.get()) {
        const float p = TweenClock::Factor(_modificationCurve, 1.0f);
        renderer->SetEmissiveGI(TweenClock::Interpolate(_run->StartEmissionColor, EndValue(), p));
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
