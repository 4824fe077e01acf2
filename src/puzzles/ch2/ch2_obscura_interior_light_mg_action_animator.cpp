/*
 * Routes a drag to the selector's or a knob's animator and turns knob movement into rider phases.
 * A grab stores the chosen animator together with the grabbed object, and later moves and the
 * release are passed on only when they come from that same object. The knob animators report back
 * through the subscriptions made in Start: a movement delta runs through MoveRiders to the riders,
 * and the end of a movement leads to CheckEndMG. The selector has no subscription here; its phase
 * is read at the moment a knob moves.
 */
#include "puzzles/ch2/ch2_obscura_interior_light_mg_action_animator.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/time.h"

namespace game {

float CH2_ObscuraInteriorLight_MG_RiderDesc::FindPhaseSpeed(float selectorPhase, bool rightKnob) const {
    for (const CH2_ObscuraInteriorLight_MG_SpeedInPhaseDesc& row : PhaseSpeeds)
        if (PhaseInfo::IsInPhaseRange(row.InThisPhase.get(), selectorPhase)) return rightKnob ? row.SpeedWhenRightKnob : row.SpeedWhenLeftKnob;
    // A gap between the rows holds the rider still: with speed 0 its phase stays the same, though
    // UpdateRiders still plays the state at it.
    return 0.0f;
}

void CH2_ObscuraInteriorLight_MG_RiderDesc::UpdateRiders(float delta, bool fromRightSidedKnob, float selectorPhase) {
    const float speed = FindPhaseSpeed(selectorPhase, fromRightSidedKnob);
    // From phase 0.5, speed 10, delta 0.03 and a frame of 0.02 s give 0.5 + 0.006 = 0.506.
    // Movement past 0 or 1 is lost, so turning back moves the rider away from the end at once.
    CurrentPhase = engine::Mathf::Clamp01(CurrentPhase + speed * delta * engine::Time::deltaTime());
    // The phase advances even without an animator, so such a rider still counts in IsMGFinished.
    if (engine::Animator* animator = RidersAnimator.get()) animator->Play(StateName, 0, CurrentPhase);
}

void CH2_ObscuraInteriorLight_MG_ActionAnimator::Start() {
    Base_MG_ActionAnimator::Start();
    if (ActionAnimatorTriggerMovableAngular* left = _knobLeftAnimator.get()) {
        // The handlers capture this, so their subscriptions are kept in members that OnDestroy can
        // reset.
        _leftDelta = left->AnimatorMovementDelta.Subscribe([this](float d) { KnobLeftAnimator_AnimatorMovementDelta(d); });
        _leftStopped = left->ObjectTroppedMovingEvent.Subscribe(
            [this](ActionAnimatorTriggerBase* a) { KnobLeftAnimator_ObjectTroppedMovingEvent(a); });
    }
    if (ActionAnimatorTriggerMovableAngular* right = _knobRightAnimator.get()) {
        _rightDelta = right->AnimatorMovementDelta.Subscribe([this](float d) { KnobRightAnimator_AnimatorMovementDelta(d); });
        _rightStopped = right->ObjectTroppedMovingEvent.Subscribe(
            [this](ActionAnimatorTriggerBase* a) { KnobRightAnimator_ObjectTroppedMovingEvent(a); });
    }
}

void CH2_ObscuraInteriorLight_MG_ActionAnimator::OnDestroy() {
    Base_MG_ActionAnimator::OnDestroy();
    // The knobs may move on before this component is freed at the end of the frame.
    _leftDelta.Reset();
    _leftStopped.Reset();
    _rightDelta.Reset();
    _rightStopped.Reset();
}

void CH2_ObscuraInteriorLight_MG_ActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    ActionAnimatorTriggerMovableSimpleBase* picked = nullptr;
    if (!from) return;
    if (from == _selectorActionObject.get()) picked = _selectorLinearAnimator.get();
    else if (from == _knobLeftActionObject.get()) picked = _knobLeftAnimator.get();
    else if (from == _knobRightActionObject.get()) picked = _knobRightAnimator.get();
    // Another object's grab leaves the current drag as it is.
    if (!picked) return;
    _currentAnimator = picked;
    _currentFrom = from;
    picked->InitActionAnimation(firstPointOnInputPlane, from);
}

void CH2_ObscuraInteriorLight_MG_ActionAnimator::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    Base_MG_ActionAnimator::UpdateActionAnimation(newInputPlanePoint, from);
    if (DrivesCurrentAnimator(from)) _currentAnimator->UpdateActionAnimation(newInputPlanePoint, from);
}

void CH2_ObscuraInteriorLight_MG_ActionAnimator::FinishingActionAnimation(ActionObject* from) {
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    if (!DrivesCurrentAnimator(from)) return;
    // Both members are emptied before the call, so whatever the release sets off finds no drag in
    // progress; the local pointer still reaches the animator.
    ActionAnimatorTriggerMovableSimpleBase* animator = _currentAnimator.get();
    _currentAnimator = nullptr;
    _currentFrom = nullptr;
    animator->FinishingActionAnimation(from);
}

void CH2_ObscuraInteriorLight_MG_ActionAnimator::MoveRiders(float delta, bool rightKnob) {
    const ActionAnimatorTriggerMovableLinear* selector = _selectorLinearAnimator.get();
    if (!selector) return;
    const float selectorPhase = selector->CurrentPhase();
    for (CH2_ObscuraInteriorLight_MG_RiderDesc& rider : _riders) rider.UpdateRiders(delta, rightKnob, selectorPhase);
}

void CH2_ObscuraInteriorLight_MG_ActionAnimator::KnobRightAnimator_AnimatorMovementDelta(float movementDelta) {
    // With the constant at 0.001, a movement of 30 becomes a delta of 0.03.
    MoveRiders(_knobTurningConstant * movementDelta, true);
}

void CH2_ObscuraInteriorLight_MG_ActionAnimator::KnobLeftAnimator_AnimatorMovementDelta(float movementDelta) {
    // The sign is turned here and not in the table: a movement of 30 becomes -0.03, so a positive
    // left speed lowers the phase.
    MoveRiders(-(_knobTurningConstant * movementDelta), false);
}

void CH2_ObscuraInteriorLight_MG_ActionAnimator::KnobLeftAnimator_ObjectTroppedMovingEvent(ActionAnimatorTriggerBase*) { CheckEndMG(); }
void CH2_ObscuraInteriorLight_MG_ActionAnimator::KnobRightAnimator_ObjectTroppedMovingEvent(ActionAnimatorTriggerBase*) { CheckEndMG(); }

bool CH2_ObscuraInteriorLight_MG_ActionAnimator::IsMGFinished() {
    // An empty rider list counts as solved, since all_of is true for no elements.
    return std::all_of(_riders.begin(), _riders.end(), [](const CH2_ObscuraInteriorLight_MG_RiderDesc& r) { return r.InCorrectPosition(); });
}

}  // namespace game
