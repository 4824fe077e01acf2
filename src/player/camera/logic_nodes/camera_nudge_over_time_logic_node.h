#pragma once
// Shakes the main camera for the node's time: both chasing points are jolted after every pause, the
// pause drawn once per run, with a size that follows curves over the run's progress.

#include <memory>

#include "engine/math/animation_curve.h"
#include "logic/logic_node.h"
#include "logic/run_time_state.h"

namespace game {

class CameraNudgeOverTimeLogicNode : public LogicNode<CameraNudgeOverTimeLogicNode> {
public:
    float Duration() const { return _duration; }
    void SetDuration(float value) { _duration = value > 0.0f ? value : 0.0f; }
    const engine::AnimationCurve& NudgesMax() const { return _nudgesMax; }
    void SetNudgesMax(const engine::AnimationCurve& curve) { _nudgesMax = curve; }
    const engine::AnimationCurve& NudgesMin() const { return _nudgesMin; }
    void SetNudgesMin(const engine::AnimationCurve& curve) { _nudgesMin = curve; }
    float NudgesMinMaxYModifier() const { return _nudgesMinMaxYModifier; }
    void SetNudgesMinMaxYModifier(float value) { _nudgesMinMaxYModifier = value; }
    const engine::AnimationCurve& NudgesIntensityOverTime() const { return _nudgesIntensityOverTime; }
    void SetNudgesIntensityOverTime(const engine::AnimationCurve& curve) { _nudgesIntensityOverTime = curve; }
    float PauseBetweenNudgesMin() const { return _pauseBetweenNudgesMin; }
    void SetPauseBetweenNudgesMin(float value);
    float PauseBetweenNudgesMax() const { return _pauseBetweenNudgesMax; }
    void SetPauseBetweenNudgesMax(float value);

    float NodeDuration() const override { return _duration; }
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    void NodeExecutionUpdate(float deltaTime) override;
    NodeSlotEnum NodeExecutionFinish() override;

    void FindNextNudgeWaitTime();
    // Jolts both chasing points at progress p of the run.
    void CreateNudge(float p);

    RunTimeState<float> ElapsedTimeTotal;
    RunTimeState<float> ElaspedTimeNudge;
    RunTimeState<float> NudgeWaitTime;

private:
    float _duration = 1.0f;
    engine::AnimationCurve _nudgesMax = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    engine::AnimationCurve _nudgesMin = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    float _nudgesMinMaxYModifier = 1.0f;
    engine::AnimationCurve _nudgesIntensityOverTime = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float _pauseBetweenNudgesMin = 0.01f;
    float _pauseBetweenNudgesMax = 0.1f;
};

}  // namespace game
