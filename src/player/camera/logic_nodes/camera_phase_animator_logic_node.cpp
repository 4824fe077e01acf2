/*
 * Combines two settings: one selects the animators, the other the command that Command() passes to
 * each selected animator. The animators come from the camera manager and not from the primary
 * camera, so no camera is looked up here.
 */
#include "player/camera/logic_nodes/camera_phase_animator_logic_node.h"

#include "player/camera/camera_manager.h"
#include "player/camera/phase_animation_animator.h"

namespace game {

void CameraPhaseAnimatorLogicNode::Command(PhaseAnimationAnimator& animator) const {
    // There is no default case, so a value outside the listed commands leaves the animator as it
    // is.
    switch (_animatorCommand) {
        case CameraPhaseAnimatorCommandEnum::Start: animator.StartAnimation(); break;
        case CameraPhaseAnimatorCommandEnum::Stop: animator.StopAnimation(); break;
        case CameraPhaseAnimatorCommandEnum::Reset: animator.ResetAnimation(); break;
        case CameraPhaseAnimatorCommandEnum::Pause: animator.PauseAnimation(); break;
        case CameraPhaseAnimatorCommandEnum::Unpause: animator.UnPauseAnimation(); break;
    }
}

NodeSlotEnum CameraPhaseAnimatorLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    CameraManager* manager = CameraManager::Instance();
    // Two separate tests instead of an else branch let BothAnimators pass both. The target
    // animator then gets the command before the source animator.
    if (_animatorSelect == CameraPhaseAnimatorEnum::TargetAnimator ||
        _animatorSelect == CameraPhaseAnimatorEnum::BothAnimators)
        Command(manager->TargetPhaseAnimationAnimator());
    if (_animatorSelect == CameraPhaseAnimatorEnum::SourceAnimator ||
        _animatorSelect == CameraPhaseAnimatorEnum::BothAnimators)
        Command(manager->SourcePhaseAnimationAnimator());
    // The output follows directly on the command; nothing here checks how far an animation has
    // got.
    return NodeSlotEnum::S1;
}

}  // namespace game
