/*
 * Keeps the settings of the blend (target, curve, duration) apart from the state of one run (start
 * value, elapsed time). The same duration is reported as the node's length and divides the elapsed
 * time, so the blend and the run stay in step.
 */
#pragma once
// Blends the field of view of the main camera and its secondary cameras to a value over the node's time.

#include <memory>

#include "engine/math/animation_curve.h"
#include "logic/logic_node.h"
#include "logic/run_time_state.h"

namespace game {

class CameraFOVSetLogicNode : public LogicNode<CameraFOVSetLogicNode> {
public:
    float FieldOfView() const { return _fieldOfView; }
    // Negative values and NaN both fail the comparison and are stored as 0.
    void SetFieldOfView(float value) { _fieldOfView = value > 0.0f ? value : 0.0f; }
    const engine::AnimationCurve& PhaseCurve() const { return _phaseCurve; }
    void SetPhaseCurve(const engine::AnimationCurve& curve) { _phaseCurve = curve; }
    float Duration() const { return _duration; }
    void SetDuration(float value) { _duration = value > 0.0f ? value : 0.0f; }

    float NodeDuration() const override { return _duration; }
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    void NodeExecutionUpdate(float deltaTime) override;
    NodeSlotEnum NodeExecutionFinish() override;

    // The blend's fixed origin, read from the camera at the start. Blending from the camera's
    // present value instead would compound the steps and bend the curve.
    RunTimeState<float> StartFieldOfView;
    RunTimeState<float> ElapsedTime;

private:
    float _fieldOfView = 60.0f;
    engine::AnimationCurve _phaseCurve = engine::AnimationCurve::LinearZeroToOne();
    float _duration = 1.0f;
};

}  // namespace game
