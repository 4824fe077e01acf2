/*
 * Resolves the material target and reads the start value when the run begins, then blends the
 * float property from there at each write.
 */
#include "logic/rendering/renderer_float_param_logic_node.h"

namespace game {

void RendererFloatParamLogicNode::TweenStart() {
    _run->target = RendererMaterialTarget::Resolve(_rendererObject, _floatParamName, _useSharedMaterial);
    // Without a live target the start value stays unread, and the writes skip as well.
    if (engine::Material* material = _run->target.Live()) _run->StartParamValue = material->GetFloat(_run->target.propertyID);
}

void RendererFloatParamLogicNode::TweenWrite(float t) {
    const float p = TweenClock::Factor(_modificationCurve, t);
    if (engine::Material* material = _run->target.Live())
        material->SetFloat(_run->target.propertyID, TweenClock::Interpolate(_run->StartParamValue, _finalParamValue, p));
}

void RendererFloatParamLogicNode::TweenFinish() { TweenWrite(1.0f); }

}  // namespace game
