/*
 * Carries the settings of both effects, of which one execution uses one set: width and offset for
 * depth of field, intensity for bloom. Curve, duration and switch serve either effect. The
 * duration is handed to the camera and, unlike in nodes that override NodeDuration, is not
 * reported here as the node's own length.
 */
#pragma once
// Switches bloom or depth of field of the main camera's post effect and blends its values to the
// node's over the effect's own time.

#include <memory>

#include "engine/math/animation_curve.h"
#include "logic/logic_node.h"

namespace game {

class TheVeltanePostEffectLogicNode : public LogicNode<TheVeltanePostEffectLogicNode> {
public:
    enum class TypeOfVeltaneEffect : int { Bloom = 0, DepthOfField = 1 };

    float Duration() const { return _duration; }
    // Call this after SetEffectEnabled(false) if switching off should still take time, since that
    // call resets the duration to 0.
    void SetDuration(float value) { _duration = value > 0.0f ? value : 0.0f; }
    float DofWidth() const { return _dofWidth; }
    void SetDofWidth(float value) { _dofWidth = value > 0.0f ? value : 0.0f; }
    float DOFOffset() const { return _dofOffset; }
    void SetDOFOffset(float value) { _dofOffset = value > 0.0f ? value : 0.0f; }
    float BloomIntensity() const { return _bloomIntensity; }
    void SetBloomIntensity(float value) { _bloomIntensity = value > 0.0f ? value : 0.0f; }
    bool UsePreferedBloomIntensity() const { return _usePreferedBloomIntensity; }
    // While this is true the node's own intensity is ignored, though it stays stored for when the
    // flag is cleared.
    void SetUsePreferedBloomIntensity(bool value) { _usePreferedBloomIntensity = value; }
    bool EffectEnabled() const { return _enable; }
    // Switching an effect off applies its values at once.
    void SetEffectEnabled(bool value);
    TypeOfVeltaneEffect TypeofVeltaneEffect() const { return _typeOfVeltaneEffect; }
    void SetTypeofVeltaneEffect(TypeOfVeltaneEffect value) { _typeOfVeltaneEffect = value; }
    const engine::AnimationCurve& PhaseCurve() const { return _phaseCurve; }
    void SetPhaseCurve(const engine::AnimationCurve& curve) { _phaseCurve = curve; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    float _duration = 1.0f;
    float _dofWidth = 1.0f;
    float _dofOffset = 0.0f;
    float _bloomIntensity = 2.0f;
    bool _usePreferedBloomIntensity = false;
    bool _enable = true;
    // Decides which of the value fields above are read; those of the other effect have no
    // influence.
    TypeOfVeltaneEffect _typeOfVeltaneEffect = TypeOfVeltaneEffect::Bloom;
    engine::AnimationCurve _phaseCurve = engine::AnimationCurve::LinearZeroToOne();
};

}  // namespace game
