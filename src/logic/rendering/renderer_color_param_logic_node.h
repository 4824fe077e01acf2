#pragma once
// Fades a colour property of an object's material toward a colour times an intensity over the node's time.

#include <algorithm>
#include <memory>
#include <string>

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "logic/logic_node.h"
#include "logic/rendering/renderer_material_target.h"
#include "logic/run_time_state.h"
#include "logic/tween_clock.h"

namespace game {

class RendererColorParamLogicNode : public LogicNode<RendererColorParamLogicNode> {
public:
    const std::shared_ptr<ObjectID>& RendererObject() const { return _rendererObject; }
    void SetRendererObject(std::shared_ptr<ObjectID> id) { _rendererObject = std::move(id); }
    float ChangeDuration() const { return _changeDuration; }
    void SetChangeDuration(float seconds) { _changeDuration = std::max(0.0f, seconds); }
    const std::string& FloatParamName() const { return _floatParamName; }
    void SetFloatParamName(std::string name) { _floatParamName = std::move(name); }
    engine::Color FinalParamValue() const { return _finalParamValue; }
    void SetFinalParamValue(engine::Color color) { _finalParamValue = color; }
    float FinalIntensity() const { return _finalIntensity; }
    void SetFinalIntensity(float value) { _finalIntensity = std::max(0.0f, value); }
    bool UseSharedMaterial() const { return _useSharedMaterial; }
    void SetUseSharedMaterial(bool value) { _useSharedMaterial = value; }
    const engine::AnimationCurve& ModificationCurve() const { return _modificationCurve; }
    void SetModificationCurve(engine::AnimationCurve curve) { _modificationCurve = std::move(curve); }

    float NodeDuration() const override { return _changeDuration; }
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    void NodeExecutionUpdate(float deltaTime) override;
    NodeSlotEnum NodeExecutionFinish() override;

private:
    struct Run {
        engine::Color StartParamValue;
        TweenClock clock;
        RendererMaterialTarget target;
    };

    engine::Color EndValue() const { return _finalParamValue * _finalIntensity; }

    std::shared_ptr<ObjectID> _rendererObject;
    float _changeDuration = 0.0f;
    std::string _floatParamName;
    engine::Color _finalParamValue = engine::Color::White();
    float _finalIntensity = 1.0f;
    bool _useSharedMaterial = false;
    engine::AnimationCurve _modificationCurve = engine::AnimationCurve::LinearZeroToOne();
    RunTimeState<Run> _run;
};

}  // namespace game
