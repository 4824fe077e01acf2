#include "logic/rendering/renderer_color_param_logic_node.h"

namespace game {

void RendererColorParamLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    _run->target = RendererMaterialTarget::Resolve(_rendererObject, _floatParamName, _useSharedMaterial);
    if (engine::Material* material = _run->target.Live()) _run->StartParamValue = material->GetColor(_run->target.propertyID);
}

void RendererColorParamLogicNode::NodeExecutionUpdate(float deltaTime) {
    if (_changeDuration <= 0.0f) return;
    const float p = _run->clock.Advance(deltaTime, _changeDuration, _modificationCurve);
    if (engine::Material* material = _run->target.Live())
        material->SetColor(_run->target.propertyID, TweenClock::Interpolate(_run->StartParamValue, EndValue(), p));
}

NodeSlotEnum RendererColorParamLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    // The curve's end decides: a curve that ends at 0 returns the property to its start value.
    if (engine::Material* material = _run->target.Live()) {
        const float p = TweenClock::Factor(_modificationCurve, 1.0f);
        material->SetColor(_run->target.propertyID, TweenClock::Interpolate(_run->StartParamValue, EndValue(), p));
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
