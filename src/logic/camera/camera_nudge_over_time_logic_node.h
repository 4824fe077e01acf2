/*
 * Holds the settings, the clocks and the drawn pause of a camera shake. One clock measures the
 * whole run and gives the progress at which the curves are read, while the other measures the time
 * since a jolt against NudgeWaitTime. These run values belong to the running copy, so two runs of
 * the same graph node do not disturb each other.
 */
#pragma once
// Shakes the main camera for the node's time: both chasing points are jolted after every pause, the
// pause drawn once per run, with a size that follows curves over the run's progress.

#include <memory>

#include "engine/math/animation_curve.h"
#include "logic/base_gui_logic_node.h"

namespace game {

class CameraNudgeOverTimeLogicNode : public BaseGUILogicNode {
public:
    float Duration() const { return _duration; }
    // Negative input and NaN both fail the comparison and are stored as 0.
    void SetDuration(float value) { _duration = value > 0.0f ? value : 0.0f; }
    const engine::AnimationCurve& NudgesMax() const { return _nudgesMax; }
    void SetNudgesMax(const engine::AnimationCurve& curve) { _nudgesMax = curve; }
    const engine::AnimationCurve& NudgesMin() const { return _nudgesMin; }
    void SetNudgesMin(const engine::AnimationCurve& curve) { _nudgesMin = curve; }
    float NudgesMinMaxYModifier() const { return _nudgesMinMaxYModifier; }
    // Taken as given, unlike the duration, so zero and negative factors are stored unchanged.
    void SetNudgesMinMaxYModifier(float value) { _nudgesMinMaxYModifier = value; }
    const engine::AnimationCurve& NudgesIntensityOverTime() const { return _nudgesIntensityOverTime; }
    void SetNudgesIntensityOverTime(const engine::AnimationCurve& curve) { _nudgesIntensityOverTime = curve; }
    float PauseBetweenNudgesMin() const { return _pauseBetweenNudgesMin; }
    void SetPauseBetweenNudgesMin(float value);
    float PauseBetweenNudgesMax() const { return _pauseBetweenNudgesMax; }
    void SetPauseBetweenNudgesMax(float value);

    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }
    float NodeDuration() const override { return _duration; }
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    void NodeExecutionUpdate(float deltaTime) override;
    NodeSlotEnum NodeExecutionFinish() override;
    // Shares the output list and carries the curves, limits and modifier; the clocks and the drawn
    // pause must start afresh in the copy.
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override;

    void FindNextNudgeWaitTime();
    // Jolts both chasing points at progress p of the run.
    void CreateNudge(float p);

    // Kept apart from ElaspedTimeNudge because progress must go on growing while the pause clock
    // starts over after a jolt.
    float ElapsedTimeTotal = 0.0f;
    float ElaspedTimeNudge = 0.0f;
    float NudgeWaitTime = 0.0f;

private:
    float _duration = 1.0f;
    // The defaults cover progress 0 to 1 with an upper limit of 1, a lower limit of 0 and full
    // intensity, so the shake neither grows nor fades until a curve is set.
    engine::AnimationCurve _nudgesMax = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    engine::AnimationCurve _nudgesMin = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    float _nudgesMinMaxYModifier = 1.0f;
    engine::AnimationCurve _nudgesIntensityOverTime = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // In the default run of 1 second, a pause of 0.1 fits about 10 times and one of 0.01 about 100
    // times.
    float _pauseBetweenNudgesMin = 0.01f;
    float _pauseBetweenNudgesMax = 0.1f;
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
};

}  // namespace game
