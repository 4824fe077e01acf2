/*
 * Holds the target, duration and curve of a timed blend, along with the speeds it starts from. The
 * start values and the clock are state of one run, while the target is a shared asset that the
 * node points to. A positive duration makes the handler run a copy, which leaves the graph's node
 * unchanged.
 */
#pragma once
// Blends the main camera's chase speeds from those in force to a target asset over the node's time.

#include <memory>

#include "engine/math/animation_curve.h"
#include "logic/base_gui_logic_node.h"

namespace game {

class CameraSpeedData;

class SetCameraSpeedDataLogicNode : public BaseGUILogicNode {
public:
    float Duration() const { return _duration; }
    void SetDuration(float value) { _duration = value > 0.0f ? value : 0.0f; }
    const engine::AnimationCurve& PhaseCurve() const { return _phaseCurve; }
    void SetPhaseCurve(const engine::AnimationCurve& curve) { _phaseCurve = curve; }
    const std::shared_ptr<CameraSpeedData>& TargetCameraSpeedData() const { return _targetCameraSpeedData; }
    // Keeps a shared pointer and no copy of the data, so later changes to the asset are visible
    // through this node.
    void SetTargetCameraSpeedData(std::shared_ptr<CameraSpeedData> data) { _targetCameraSpeedData = std::move(data); }

    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }
    float NodeDuration() const override { return _duration; }
    void NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) override;
    void NodeExecutionUpdate(float deltaTime) override;
    NodeSlotEnum NodeExecutionFinish() override;
    // Carries the duration, curve and target pointer and shares the output list; the start speeds,
    // clock and tempSpeedData are run state and stay out.
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override;

    // A blend needs a fixed start: halfway from 2 to 10 is 6, but blending halfway again from that
    // 6 would give 8.
    float StartSourceMaxX = 0.0f;
    float StartSourceMaxY = 0.0f;
    float StartTargetMaxX = 0.0f;
    float StartTargetMaxY = 0.0f;
    float StartVectorUpSpeed = 0.0f;
    float ElapsedTime = 0.0f;
    std::shared_ptr<CameraSpeedData> tempSpeedData;

private:
    float _duration = 1.0f;
    engine::AnimationCurve _phaseCurve = engine::AnimationCurve::LinearZeroToOne();
    std::shared_ptr<CameraSpeedData> _targetCameraSpeedData;
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
};

}  // namespace game
