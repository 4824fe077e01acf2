/*
 * Separates the settings of the blend from the state that one run builds up. The start fills that
 * state, the updates read it and the finish needs only the target, so a run cut down to start and
 * finish still ends on the right data.
 */
#pragma once
// Blends the main camera's chase speeds from those in force to a target asset over the node's time.

#include <memory>

#include "engine/math/animation_curve.h"
#include "logic/logic_node.h"
#include "logic/run_time_state.h"

namespace game {

// A forward declaration is enough here, as a shared_ptr member may point to an incomplete type;
// code that reads the speeds must include the full header.
class CameraSpeedData;

class SetCameraSpeedDataLogicNode : public LogicNode<SetCameraSpeedDataLogicNode> {
public:
    float Duration() const { return _duration; }
    void SetDuration(float value) { _duration = value > 0.0f ? value : 0.0f; }
    const engine::AnimationCurve& PhaseCurve() const { return _phaseCurve; }
    void SetPhaseCurve(const engine::AnimationCurve& curve) { _phaseCurve = curve; }
    const std::shared_ptr<CameraSpeedData>& TargetCameraSpeedData() const { return _targetCameraSpeedData; }
    void SetTargetCameraSpeedData(std::shared_ptr<CameraSpeedData> data) { _targetCameraSpeedData = std::move(data); }

    float NodeDuration() const override { return _duration; }
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    void NodeExecutionUpdate(float deltaTime) override;
    NodeSlotEnum NodeExecutionFinish() override;

    // The speeds in force when the run began, kept as plain numbers so that updates blend from one
    // fixed origin and not from their own last result.
    RunTimeState<float> StartSourceMaxX;
    RunTimeState<float> StartSourceMaxY;
    RunTimeState<float> StartTargetMaxX;
    RunTimeState<float> StartTargetMaxY;
    RunTimeState<float> StartVectorUpSpeed;
    RunTimeState<float> ElapsedTime;
    // Made anew by a start that has both ends of the blend; it takes the interpolated values in
    // place of the shared target asset.
    RunTimeState<std::shared_ptr<CameraSpeedData>> tempSpeedData;

private:
    float _duration = 1.0f;
    engine::AnimationCurve _phaseCurve = engine::AnimationCurve::LinearZeroToOne();
    std::shared_ptr<CameraSpeedData> _targetCameraSpeedData;
};

}  // namespace game
