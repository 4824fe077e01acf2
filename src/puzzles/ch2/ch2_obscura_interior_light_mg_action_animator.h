#pragma once
// Chapter 2, the obscura's interior light: a selector slider and two knobs drive riders, animation
// states scrubbed by a phase. A knob's movement moves every rider at the speed its row for the
// selector's position gives that knob; the left knob moves them the other way. Solved when every
// rider's phase lies in its solution range, checked each time a knob stops.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/event.h"
#include "engine/object.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/action_object.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

struct CH2_ObscuraInteriorLight_MG_SpeedInPhaseDesc {
    std::shared_ptr<PhaseInfo> InThisPhase;  // a range of the selector's phase
    float SpeedWhenRightKnob = 0.0f;
    float SpeedWhenLeftKnob = 0.0f;
};

struct CH2_ObscuraInteriorLight_MG_RiderDesc {
    std::vector<CH2_ObscuraInteriorLight_MG_SpeedInPhaseDesc> PhaseSpeeds;
    engine::Ref<engine::Animator> RidersAnimator;  // optional
    std::string StateName;
    float CurrentPhase = 0.5f;  // kept in [0, 1]
    std::shared_ptr<PhaseInfo> CorrectSolution;

    bool InCorrectPosition() const { return PhaseInfo::IsInPhaseRange(CorrectSolution.get(), CurrentPhase); }
    // Moves the phase by the knob's speed at this selector phase times delta and the frame time.
    void UpdateRiders(float delta, bool fromRightSidedKnob, float selectorPhase);
    // The speed of the first row that holds the selector phase; 0 when none does.
    float FindPhaseSpeed(float selectorPhase, bool rightKnob) const;
};

class CH2_ObscuraInteriorLight_MG_ActionAnimator : public Base_MG_ActionAnimator {
public:
    ActionAnimatorTriggerMovableLinear* SelectorLinearAnimator() const { return _selectorLinearAnimator.get(); }
    void SetSelectorLinearAnimator(ActionAnimatorTriggerMovableLinear* animator) { _selectorLinearAnimator = animator; }
    ActionObject* SelectorActionObject() const { return _selectorActionObject.get(); }
    void SetSelectorActionObject(ActionObject* object) { _selectorActionObject = object; }
    ActionAnimatorTriggerMovableAngular* KnobLeftAnimator() const { return _knobLeftAnimator.get(); }
    void SetKnobLeftAnimator(ActionAnimatorTriggerMovableAngular* animator) { _knobLeftAnimator = animator; }
    ActionObject* KnobLeftActionObject() const { return _knobLeftActionObject.get(); }
    void SetKnobLeftActionObject(ActionObject* object) { _knobLeftActionObject = object; }
    ActionAnimatorTriggerMovableAngular* KnobRightAnimator() const { return _knobRightAnimator.get(); }
    void SetKnobRightAnimator(ActionAnimatorTriggerMovableAngular* animator) { _knobRightAnimator = animator; }
    ActionObject* KnobRightActionObject() const { return _knobRightActionObject.get(); }
    void SetKnobRightActionObject(ActionObject* object) { _knobRightActionObject = object; }
    std::vector<CH2_ObscuraInteriorLight_MG_RiderDesc>& Riders() { return _riders; }
    void SetRiders(std::vector<CH2_ObscuraInteriorLight_MG_RiderDesc> riders) { _riders = std::move(riders); }
    float KnobTurningConstant() const { return _knobTurningConstant; }
    void SetKnobTurningConstant(float value) { _knobTurningConstant = value; }

    // The animator being dragged.
    ActionAnimatorTriggerMovableSimpleBase* CurrentAnimator() const { return _currentAnimator.get(); }

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;

    void KnobLeftAnimator_AnimatorMovementDelta(float movementDelta);
    void KnobRightAnimator_AnimatorMovementDelta(float movementDelta);
    void KnobLeftAnimator_ObjectTroppedMovingEvent(ActionAnimatorTriggerBase* animator);
    void KnobRightAnimator_ObjectTroppedMovingEvent(ActionAnimatorTriggerBase* animator);

protected:
    void Start() override;
    void OnDestroy() override;
    bool IsMGFinished() override;

private:
    void MoveRiders(float delta, bool rightKnob);
    // Whether the current grab went to CurrentAnimator: only then do its moves and release follow.
    bool DrivesCurrentAnimator(const ActionObject* from) const { return _currentAnimator && from && from == _currentFrom.get(); }

    engine::Ref<ActionAnimatorTriggerMovableLinear> _selectorLinearAnimator;
    engine::Ref<ActionObject> _selectorActionObject;
    engine::Ref<ActionAnimatorTriggerMovableAngular> _knobLeftAnimator;
    engine::Ref<ActionObject> _knobLeftActionObject;
    engine::Ref<ActionAnimatorTriggerMovableAngular> _knobRightAnimator;
    engine::Ref<ActionObject> _knobRightActionObject;
    std::vector<CH2_ObscuraInteriorLight_MG_RiderDesc> _riders;
    float _knobTurningConstant = 0.001f;
    engine::Ref<ActionAnimatorTriggerMovableSimpleBase> _currentAnimator;
    engine::Ref<ActionObject> _currentFrom;  // the object whose grab CurrentAnimator took
    engine::Subscription _leftDelta, _leftStopped, _rightDelta, _rightStopped;
};

}  // namespace game
