#include "logic/rendering/renderer_float_param_logic_node.h"

namespace game {

void RendererFloatParamLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    _run->target = RendererMaterialTarget::Resolve(_rendererObject, _floatParamName, _useSharedMaterial);
    if (engine::Material* material = _run->target.Live()) _run->StartParamValue = material->GetFloat(_run->target.propertyID);
}

void RendererFloatParamLogicNode::NodeExecutionUpdate(float deltaTime) {
    if (_changeDuration <= 0.0f) return;
    const float p = _run->clock.Advance(deltaTime, _changeDuration, _modificationCurve);
    if (engine::Material* material = _run->target.Live())
        material->SetFloat(_run->target.propertyID, TweenClock::Interpolate(_run->StartParamValue, _finalParamValue, p));
}

NodeSlotEnum RendererFloatParamLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (engine::Material* material = _run->target.Live()) {
        const float p = TweenClock::Factor(_modificationCurve, 1.0f);
        material->SetFloat(_run->target.propertyID, TweenClock::Interpolate(_run->StartParamValue, _finalParamValue, p));
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
