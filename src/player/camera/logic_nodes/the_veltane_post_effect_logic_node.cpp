/*
 * Sends the primary camera the switch of the chosen effect and then its values with a curve and a
 * duration. The finish signals output 1 straight after these calls, and also when there is no
 * camera.
 */
#include "player/camera/logic_nodes/the_veltane_post_effect_logic_node.h"

#include "player/camera/camera_manager.h"
#include "player/camera/camera_primary.h"

namespace game {

void TheVeltanePostEffectLogicNode::SetEffectEnabled(bool value) {
    _enable = value;
    // The old duration is lost here and does not come back when the effect is switched on again.
    // Calling SetDuration after switching off gives the effect a blend time once more, so the
    // order of the two setters matters.
    if (!value) _duration = 0.0f;
}

NodeSlotEnum TheVeltanePostEffectLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    CameraPrimary* camera = CameraManager::Instance()->CurrentPrimaryCamera();
    if (!camera) return NodeSlotEnum::S1;
    switch (_typeOfVeltaneEffect) {
        case TypeOfVeltaneEffect::DepthOfField:
            camera->Effect_TheVeltaneEffect_DOFEnable(_enable);
            camera->Effect_TheVeltaneEffectDOF_InitValues(_phaseCurve, _duration, _dofWidth, _dofOffset);
            break;
        case TypeOfVeltaneEffect::Bloom:
            camera->Effect_TheVeltaneEffect_BloomEnable(_enable);
            // The preferred intensity is asked from the camera at this moment, not when the node
            // is set up.
            camera->Effect_TheVeltaneEffectBloom_InitValues(
                _phaseCurve, _duration,
                _usePreferedBloomIntensity ? camera->Effect_TheVeltaneEffectBloom_GetPreferedBloomIntensity()
                                           : _bloomIntensity);
            break;
    }
    return NodeSlotEnum::S1;
}

}  // namespace game
