#pragma once
// Sets the orbit yaw, pitch or both (each only where the current constraint allows it) and blends the
// chase speeds from an asset to the current stage's final speeds.

#include <memory>

#include "engine/math/animation_curve.h"
#include "logic/logic_node.h"

namespace game {

class CameraSpeedData;

class AngleOptionsLogicNode : public LogicNode<AngleOptionsLogicNode> {
public:
    enum class DirectionOption : int { Horizontal = 0, Vertical = 1, Both = 2 };

    float Duration() const { return _duration; }
    void SetDuration(float value) { _duration = value > 0.0f ? value : 0.0f; }
    DirectionOption Direction() const { return _directionOption; }
    void SetDirection(DirectionOption value) { _directionOption = value; }
    float HorizontalAngle() const { return _horizontalAngle; }
    void SetHorizontalAngle(float value);
    float VerticalAngle() const { return _verticalAngle; }
    void SetVerticalAngle(float value);
    const engine::AnimationCurve& PhaseCurve() const { return _phaseCurve; }
    void SetPhaseCurve(const engine::AnimationCurve& curve) { _phaseCurve = curve; }
    const std::shared_ptr<game::CameraSpeedData>& GetCameraSpeedData() const { return _cameraSpeedData; }
    void SetCameraSpeedData(std::shared_ptr<game::CameraSpeedData> data) { _cameraSpeedData = std::move(data); }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    float _duration = 1.0f;
    DirectionOption _directionOption = DirectionOption::Horizontal;
    float _horizontalAngle = 0.0f;
    float _verticalAngle = 0.0f;
    engine::AnimationCurve _phaseCurve = engine::AnimationCurve::LinearZeroToOne();
    std::shared_ptr<game::CameraSpeedData> _cameraSpeedData;
};

}  // namespace game
