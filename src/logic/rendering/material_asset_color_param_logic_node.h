/*
 * Keeps the fade's settings and supplies the hooks through which the TweenLogicNode base drives
 * it. The start hook fills the run state, the write hook blends from that start colour toward the
 * end value, and the finish hook writes the end of the curve. Settings belong to the node, while
 * the run state starts fresh in a copy.
 */
#pragma once
// Fades a colour property of a material asset, and so of every object that renders with it.

#include <algorithm>
#include <memory>
#include <string>

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/rendering/material.h"
#include "logic/tween_logic_node.h"

namespace game {

class MaterialAssetColorParamLogicNode : public TweenLogicNode<MaterialAssetColorParamLogicNode> {
public:
    const std::shared_ptr<engine::Material>& MaterialAsset() const { return _materialAsset; }
    void SetMaterialAsset(std::shared_ptr<engine::Material> material) { _materialAsset = std::move(material); }
    float ChangeDuration() const { return _changeDuration; }
    // A negative duration is stored as 0, for example -2 becomes 0.
    void SetChangeDuration(float seconds) { _changeDuration = std::max(0.0f, seconds); }
    const std::string& ColorParamName() const { return _colorParamName; }
    void SetColorParamName(std::string name) { _colorParamName = std::move(name); }
    engine::Color FinalParamValue() const { return _finalParamValue; }
    void SetFinalParamValue(engine::Color color) { _finalParamValue = color; }
    float FinalIntensity() const { return _finalIntensity; }
    void SetFinalIntensity(float value) { _finalIntensity = std::max(0.0f, value); }
    const engine::AnimationCurve& ModificationCurve() const { return _modificationCurve; }
    void SetModificationCurve(engine::AnimationCurve curve) { _modificationCurve = std::move(curve); }

private:
    // The base calls the private Tween hooks on the derived type, which needs this access.
    friend class TweenLogicNode<MaterialAssetColorParamLogicNode>;
    float TweenDuration() const { return _changeDuration; }
    void TweenStart();
    void TweenWrite(float t);
    void TweenFinish();

    struct Run {
        engine::Color StartParamValue;
        int propertyID = 0;
    };

    // Worked out again at each write, so a colour or intensity changed during a run shows at the
    // next write.
    engine::Color EndValue() const { return _finalParamValue * _finalIntensity; }

    std::shared_ptr<engine::Material> _materialAsset;
    float _changeDuration = 0.0f;
    std::string _colorParamName;
    engine::Color _finalParamValue = engine::Color::White();
    float _finalIntensity = 1.0f;
    engine::AnimationCurve _modificationCurve = engine::AnimationCurve::LinearZeroToOne();
    RunTimeState<Run> _run;
};

}  // namespace game
