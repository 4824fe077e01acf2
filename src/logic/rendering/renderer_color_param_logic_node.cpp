#include "logic/rendering/renderer_color_param_logic_node.h"

namespace game {

void RendererColorParamLogicNode::TweenStart() {
    _run->target = RendererMaterialTarget::Resolve(_rendererObject, _floatParamName, _useSharedMaterial);
    if (engine::Material* material = _run->target.Live()) _run->StartParamValue = material->GetColor(_run->target.propertyID);
}

void RendererColorParamLogicNode::TweenWrite(float t) {
    const float p = TweenClock::Factor(_modificationCurve, t);
    if (engine::Material* material = _run->target.Live())
        material->SetColor(_run->target.propertyID, TweenClock::Interpolate(_run->StartParamValue, EndValue(), p));
}

// The curve's end decides: a curve that ends at 0 returns the property to its start value.
void RendererColorParamLogicNode::TweenFinish() { TweenWrite(1.0f); }

}  // namespace game
