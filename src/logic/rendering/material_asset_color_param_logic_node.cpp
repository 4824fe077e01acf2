#include "logic/rendering/material_asset_color_param_logic_node.h"

#include "engine/rendering/shader.h"

namespace game {

void MaterialAssetColorParamLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    _run->propertyID = engine::Shader::PropertyToID(_colorParamName);
    if (_materialAsset) _run->StartParamValue = _materialAsset->GetColor(_run->propertyID);
}

void MaterialAssetColorParamLogicNode::NodeExecutionUpdate(float deltaTime) {
    if (_changeDuration <= 0.0f) return;
    const float p = _run->clock.Advance(deltaTime, _changeDuration, _modificationCurve);
    if (_materialAsset)
        _materialAsset->SetColor(_run->propertyID, TweenClock::Interpolate(_run->StartParamValue, EndValue(), p));
}

NodeSlotEnum MaterialAssetColorParamLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (_materialAsset) {
        const float p = TweenClock::Factor(_modificationCurve, 1.0f);
        _materialAsset->SetColor(_run->propertyID, TweenClock::Interpolate(_run->StartParamValue, EndValue(), p));
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
