#pragma once
// Gives a command (start, stop, reset, pause, unpause) to the path animation of the look-at camera
// man, the eye camera man or both.

#include <memory>

#include "logic/logic_node.h"

namespace game {

class PhaseAnimationAnimator;

enum class CameraPhaseAnimatorEnum : int { SourceAnimator = 0, TargetAnimator = 1, BothAnimators = 2 };
enum class CameraPhaseAnimatorCommandEnum : int { Start = 0, Stop = 1, Reset = 2, Pause = 3, Unpause = 4 };

class CameraPhaseAnimatorLogicNode : public LogicNode<CameraPhaseAnimatorLogicNode> {
public:
    CameraPhaseAnimatorEnum AnimatorSelect() const { return _animatorSelect; }
    void SetAnimatorSelect(CameraPhaseAnimatorEnum value) { _animatorSelect = value; }
    CameraPhaseAnimatorCommandEnum AnimatorCommand() const { return _animatorCommand; }
    void SetAnimatorCommand(CameraPhaseAnimatorCommandEnum value) { _animatorCommand = value; }

    NodeSlotEnum NodeExecutionFinish() override;

private:
    void Command(PhaseAnimationAnimator& animator) const;

    CameraPhaseAnimatorEnum _animatorSelect = CameraPhaseAnimatorEnum::TargetAnimator;
    CameraPhaseAnimatorCommandEnum _animatorCommand = CameraPhaseAnimatorCommandEnum::Start;
};

}  // namespace game
