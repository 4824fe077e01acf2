#include "logic/animation/engine_animator_set_speed_logic_node.h"

#include "logic/animation/engine_animator_target.h"

namespace game {

void EngineAnimatorSetSpeedLogicNode::NodeExecutionStart(float timeStart, NodeSlotEnum signalINFlags, LogicHandler* logic) {
    BaseGUILogicNode::NodeExecutionStart(timeStart, signalINFlags, logic);
    engine::Animator* animator = EngineAnimatorOf(_objectToChange);
    _run->changingObject = animator;
    if (!animator) return;
    if (_startFromCurrentPositionSpeed) {
        _run->totalStartSpeed = animator->speed();
    } else {
        _run->totalStartSpeed = startSpeed;
        animator->SetSpeed(startSpeed);
    }
    _run->totalEndSpeed = endSpeed;
}

void EngineAnimatorSetSpeedLogicNode::NodeExecutionUpdate(float deltaTime) {
    if (_movementDuration <= 0.0f) return;
    const float p = _run->clock.Advance(deltaTime, _movementDuration, _phaseCurve);
    if (engine::Animator* animator = _run->changingObject.get())
        animator->SetSpeed(TweenClock::Interpolate(_run->totalStartSpeed, _run->totalEndSpeed, p));
}

NodeSlotEnum EngineAnimatorSetSpeedLogicNode::NodeExecutionFinish() {
    BaseGUILogicNode::NodeExecutionFinish();
    if (engine::Animator* animator = _run->changingObject.get(); animator && setEndSetFinalValue)
        animator->SetSpeed(_run->totalEndSpeed);
    return NodeSlotEnum::S1;
}

}  // namespace game
