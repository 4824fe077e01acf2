/*
 * Holds the settings for fading one float on a renderer's material. The start hook resolves the
 * target and stores the present value, the write hook blends from it to the final value by the
 * curve's factor, and the finish hook applies the curve's end. A target that fails to resolve
 * turns the writes into no-ops.
 */
#pragma once
// Fades a float property of an object's material toward a value over the node's time.

#include <algorithm>
#include <memory>
#include <string>

#include "engine/math/animation_curve.h"
#include "logic/rendering/renderer_material_target.h"
#include "logic/tween_logic_node.h"

namespace game {

class RendererFloatParamLogicNode : public TweenLogicNode<RendererFloatParamLogicNode> {
public:
    const std::shared_ptr<ObjectID>& RendererObject() const { return _rendererObject; }
    void SetRendererObject(std::shared_ptr<ObjectID> id) { _rendererObject = std::move(id); }
    float ChangeDuration() const { return _changeDuration; }
    void SetChangeDuration(float seconds) { _changeDuration = std::max(0.0f, seconds); }
    const std::string& FloatParamName() const { return _floatParamName; }
    void SetFloatParamName(std::string name) { _floatParamName = std::move(name); }
    float FinalParamValue() const { return _finalParamValue; }
    // Stored without limits, unlike the duration, so negative values can be faded to.
    void SetFinalParamValue(float value) { _finalParamValue = value; }
    const engine::AnimationCurve& ModificationCurve() const { return _modificationCurve; }
    void SetModificationCurve(engine::AnimationCurve curve) { _modificationCurve = std::move(curve); }
    bool UseSharedMaterial() const { return _useSharedMaterial; }
    void SetUseSharedMaterial(bool value) { _useSharedMaterial = value; }

private:
    friend class TweenLogicNode<RendererFloatParamLogicNode>;
    float TweenDuration() const { return _changeDuration; }
    void TweenStart();
    void TweenWrite(float t);
    void TweenFinish();

    struct Run {
        float StartParamValue = 0.0f;
        // Fixed for the run: a new object or property name takes effect at the next start, whereas
        // a new final value is used by the next write.
        RendererMaterialTarget target;
    };

    std::shared_ptr<ObjectID> _rendererObject;
    float _changeDuration = 0.0f;
    std::string _floatParamName;
    float _finalParamValue = 1.0f;
    engine::AnimationCurve _modificationCurve = engine::AnimationCurve::LinearZeroToOne();
    bool _useSharedMaterial = false;
    RunTimeState<Run> _run;
};

}  // namespace game
