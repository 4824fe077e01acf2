/*
 * Looks up the animator once at the start, then writes blended speeds to it until the finish, with
 * the run's values kept in _run.
 */
#include "logic/animation/engine_animator_set_speed_logic_node.h"

#include "logic/animation/engine_animator_target.h"

namespace game {

void EngineAnimatorSetSpeedLogicNode::TweenStart() {
    engine::Animator* animator = EngineAnimatorOf(_objectToChange);
    // Stored even when null, so that TweenWrite and TweenFinish do nothing in a run that found no
    // animator.
    _run->changingObject = animator;
    if (!animator) return;
    if (_startFromCurrentPositionSpeed) {
        _run->totalStartSpeed = animator->speed();
    } else {
        _run->totalStartSpeed = startSpeed;
        // Applied at once, so the old speed does not last until the first TweenWrite.
        animator->SetSpeed(startSpeed);
    }
    _run->totalEndSpeed = endSpeed;
}

void EngineAnimatorSetSpeedLogicNode::TweenWrite(float t) {
    const float p = TweenClock::Factor(_phaseCurve, t);
    if (engine::Animator* animator = _run->changingObject.get())
        animator->SetSpeed(TweenClock::Interpolate(_run->totalStartSpeed, _run->totalEndSpeed, p));
}

void EngineAnimatorSetSpeedLogicNode::TweenFinish() {
    // The phase curve need not end at 1, so the exact end speed is written here; with the flag
    // off, the last blended speed stays.
    if (engine::Animator* animator = _run->changingObject.get(); animator && setEndSetFinalValue)
        animator->SetSpeed(_run->totalEndSpeed);
}

}  // namespace game
