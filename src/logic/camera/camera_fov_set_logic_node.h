/*
 * Holds the settings of a timed blend together with the state of one run. The handler reads
 * NodeDuration before the start, then drives start, update and finish. A positive duration makes
 * it work on a copy, so the graph's own node keeps its settings for the next run.
 */
#pragma once
// Blends the field of view of the main camera and its secondary cameras to a value over the node's time.

#include <memory>

#include "engine/math/animation_curve.h"
#include "logic/base_gui_logic_node.h"

namespace game {

class CameraFOVSetLogicNode : public BaseGUILogicNode {
public:
    float FieldOfView() const { return _fieldOfView; }
    // The test is written so that NaN also fails it: both -5 and NaN are stored as 0.
    void SetFieldOfView(float value) { _fieldOfView = value > 0.0f ? value : 0.0f; }
    const engine::AnimationCurve& PhaseCurve() const { return _phaseCurve; }
    void SetPhaseCurve(const engine::AnimationCurve& curve) { _phaseCurve = curve; }
    float Duration() const { return _duration; }
    void SetDuration(float value) { _duration = value > 0.0f ? value : 0.0f; }

    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }
    // With 0 the node runs on the graph's own object instead of a copy.
    float NodeDuration() const override { return _duration; }
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    void NodeExecutionUpdate(float deltaTime) override;
    NodeSlotEnum NodeExecutionFinish() override;
    // The copy has to share _slotOut1 and carry the settings, but not StartFieldOfView or
    // ElapsedTime.
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override;

    float StartFieldOfView = 0.0f;
    float ElapsedTime = 0.0f;

private:
    float _fieldOfView = 60.0f;
    engine::AnimationCurve _phaseCurve = engine::AnimationCurve::LinearZeroToOne();
    float _duration = 1.0f;
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
};

}  // namespace game
