#pragma once
// Fades the main camera's screen overlay to a colour over the node's time. The fade runs on the
// camera and outlives the node.

#include <memory>

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "logic/logic_node.h"

namespace game {

class CameraFadingLogicNode : public LogicNode<CameraFadingLogicNode> {
public:
    static constexpr int DefaultSort = 10;

    engine::Color FadeEndColor() const { return _fadeEndColor; }
    void SetFadeEndColor(engine::Color color) { _fadeEndColor = color; }
    const engine::AnimationCurve& PhaseCurve() const { return _phaseCurve; }
    void SetPhaseCurve(const engine::AnimationCurve& curve) { _phaseCurve = curve; }
    float Duration() const { return _duration; }
    void SetDuration(float value) { _duration = value > 0.0f ? value : 0.0f; }
    int Sort() const { return _sort; }
    void SetSort(int value) { _sort = value; }

    float NodeDuration() const override { return _duration; }
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    NodeSlotEnum NodeExecutionFinish() override;

private:
    engine::Color _fadeEndColor = engine::Color::Black();
    engine::AnimationCurve _phaseCurve = engine::AnimationCurve::LinearZeroToOne();
    float _duration = 1.0f;
    int _sort = DefaultSort;
};

}  // namespace game
