/*
 * Pairs a choice of animator with a command and applies both at the node's finish.
 * NodeExecutionFinish picks the animator or animators, and Command carries out the chosen order on
 * one of them, so the selection and the order can be changed independently.
 */
#pragma once
// Gives a command (start, stop, reset, pause, unpause) to the path animation of the look-at camera
// man, the eye camera man or both.

#include <memory>

#include "logic/base_gui_logic_node.h"

namespace game {

class PhaseAnimationAnimator;

enum class CameraPhaseAnimatorEnum : int { SourceAnimator = 0, TargetAnimator = 1, BothAnimators = 2 };
// The numbers are written out, so the order of the entries can change without changing their
// values.
enum class CameraPhaseAnimatorCommandEnum : int { Start = 0, Stop = 1, Reset = 2, Pause = 3, Unpause = 4 };

class CameraPhaseAnimatorLogicNode : public BaseGUILogicNode {
public:
    CameraPhaseAnimatorEnum AnimatorSelect() const { return _animatorSelect; }
    void SetAnimatorSelect(CameraPhaseAnimatorEnum value) { _animatorSelect = value; }
    CameraPhaseAnimatorCommandEnum AnimatorCommand() const { return _animatorCommand; }
    void SetAnimatorCommand(CameraPhaseAnimatorCommandEnum value) { _animatorCommand = value; }

    LogicTransitionList* SlotOut1() const override { return _slotOut1.get(); }
    bool SlotIn1() const override { return true; }
    NodeSlotEnum NodeExecutionFinish() override;
    std::shared_ptr<BaseLogicNode> MakeCopyOfLogicNode() const override;

private:
    // Takes a reference, so the animator must have been found before the call. It is const because
    // the animator changes and the node does not, and it can be called once for each camera man
    // when both are selected.
    void Command(PhaseAnimationAnimator& animator) const;

    CameraPhaseAnimatorEnum _animatorSelect = CameraPhaseAnimatorEnum::TargetAnimator;
    CameraPhaseAnimatorCommandEnum _animatorCommand = CameraPhaseAnimatorCommandEnum::Start;
    std::shared_ptr<LogicTransitionList> _slotOut1 = NewTransitionList();
};

}  // namespace game
