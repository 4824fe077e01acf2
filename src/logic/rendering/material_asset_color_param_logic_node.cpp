/*
 * Looks up the property id and reads the start colour once per run, then writes blended colours
 * straight into the material asset.
 */
#include "logic/rendering/material_asset_color_param_logic_node.h"

#include "engine/rendering/shader.h"

namespace game {

void MaterialAssetColorParamLogicNode::TweenStart() {
    _run->propertyID = engine::Shader::PropertyToID(_colorParamName);
    if (_materialAsset) _run->StartParamValue = _materialAsset->GetColor(_run->propertyID);
}

void MaterialAssetColorParamLogicNode::TweenWrite(float t) {
    const float p = TweenClock::Factor(_modificationCurve, t);
    if (_materialAsset)
        _materialAsset->SetColor(_run->propertyID, TweenClock::Interpolate(_run->StartParamValue, EndValue(), p));
}

// A curve that ends at 0 therefore puts the start colour back.
void MaterialAssetColorParamLogicNode::TweenFinish() { TweenWrite(1.0f); }

}  // namespace game
