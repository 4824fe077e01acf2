/*
 * Holds the settings for fading a colour on one object's renderer. The start hook resolves object,
 * property name and material choice into a target and reads the start colour from it; later writes
 * go through that target and do nothing once it is no longer live. The end value is computed from
 * the current settings at each write.
 */
#pragma once
// Fades a colour property of an object's material toward a colour times an intensity over the node's time.

#include <algorithm>
#include <memory>
#include <string>

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "logic/rendering/renderer_material_target.h"
#include "logic/tween_logic_node.h"

namespace game {

class RendererColorParamLogicNode : public TweenLogicNode<RendererColorParamLogicNode> {
public:
    const std::shared_ptr<ObjectID>& RendererObject() const { return _rendererObject; }
    void SetRendererObject(std::shared_ptr<ObjectID> id) { _rendererObject = std::move(id); }
    float ChangeDuration() const { return _changeDuration; }
    void SetChangeDuration(float seconds) { _changeDuration = std::max(0.0f, seconds); }
    const std::string& FloatParamName() const { return _floatParamName; }
    // Names a colour property despite the word float: the id resolved from it is passed to
    // GetColor and SetColor.
    void SetFloatParamName(std::string name) { _floatParamName = std::move(name); }
    engine::Color FinalParamValue() const { return _finalParamValue; }
    void SetFinalParamValue(engine::Color color) { _finalParamValue = color; }
    float FinalIntensity() const { return _finalIntensity; }
    void SetFinalIntensity(float value) { _finalIntensity = std::max(0.0f, value); }
    bool UseSharedMaterial() const { return _useSharedMaterial; }
    void SetUseSharedMaterial(bool value) { _useSharedMaterial = value; }
    const engine::AnimationCurve& ModificationCurve() const { return _modificationCurve; }
    void SetModificationCurve(engine::AnimationCurve curve) { _modificationCurve = std::move(curve); }

private:
    friend class TweenLogicNode<RendererColorParamLogicNode>;
    float TweenDuration() const { return _changeDuration; }
    void TweenStart();
    void TweenWrite(float t);
    void TweenFinish();

    struct Run {
        engine::Color StartParamValue;
        // Resolved at the start of a run, so changing the object, name or material choice later
        // affects the next run.
        RendererMaterialTarget target;
    };

    engine::Color EndValue() const { return _finalParamValue * _finalIntensity; }

    std::shared_ptr<ObjectID> _rendererObject;
    float _changeDuration = 0.0f;
    std::string _floatParamName;
    engine::Color _finalParamValue = engine::Color::White();
    float _finalIntensity = 1.0f;
    // False gives the object its own material copy; true changes the shared material and with it
    // the other objects that use it.
    bool _useSharedMaterial = false;
    engine::AnimationCurve _modificationCurve = engine::AnimationCurve::LinearZeroToOne();
    RunTimeState<Run> _run;
};

}  // namespace game
