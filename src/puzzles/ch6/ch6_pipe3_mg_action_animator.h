#pragma once
// Chapter 6, the pipe with wheels: a three-way selector decides which group of segments the two
// wheels turn; a wheel turned through its whole phase range turns the group through 360 degrees. In
// the middle position both wheels drive the middle group and mirror each other. A turn lasts from a
// wheel grab that collects a segment until a wheel ends its snap. Solved when every segment stands at
// its correct angle.

#include <vector>

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class CH6_Pipe3MGActionAnimator : public Base_MG_ActionAnimator {
public:
    enum class SelectorStatusEnum : int { RightSide = 0, Middle = 1, LeftSide = 2 };

    struct PipeSegment {
        int ID = 0;  // its number in the controlling lists
        engine::Ref<engine::GameObject> SegmentGameObject;
        float CorrectZAngle = 0.0f;
        // The segment turns backwards under that wheel.
        bool RightWheelInvert = false;
        bool LeftWheelInvert = false;
        // Run time: the segment's local Euler angles when the current turn began.
        engine::Vector3 StartRotation;
    };

    ActionObject* PipeSelector() const { return _pipeSelector.get(); }
    void SetPipeSelector(ActionObject* object) { _pipeSelector = object; }
    ActionAnimatorTriggerMovableAngular* PipeSelectorAnimator() const { return _pipeSelectorAnimator.get(); }
    void SetPipeSelectorAnimator(ActionAnimatorTriggerMovableAngular* animator) { _pipeSelectorAnimator = animator; }
    const std::shared_ptr<PhaseInfo>& SelectorLeft() const { return _selectorLeft; }
    void SetSelectorLeft(std::shared_ptr<PhaseInfo> range) { _selectorLeft = std::move(range); }
    const std::shared_ptr<PhaseInfo>& SelectorMid() const { return _selectorMid; }
    void SetSelectorMid(std::shared_ptr<PhaseInfo> range) { _selectorMid = std::move(range); }
    const std::shared_ptr<PhaseInfo>& SelectorRight() const { return _selectorRight; }
    void SetSelectorRight(std::shared_ptr<PhaseInfo> range) { _selectorRight = std::move(range); }
    ActionObject* RightWhellActionObject() const { return _rightWhellActionObject.get(); }
    void SetRightWhellActionObject(ActionObject* object) { _rightWhellActionObject = object; }
    ActionAnimatorTriggerMovableAngular* RightWhellAnimator() const { return _rightWhellAnimator.get(); }
    void SetRightWhellAnimator(ActionAnimatorTriggerMovableAngular* animator) { _rightWhellAnimator = animator; }
    ActionObject* LeftWhellActionObject() const { return _leftWhellActionObject.get(); }
    void SetLeftWhellActionObject(ActionObject* object) { _leftWhellActionObject = object; }
    ActionAnimatorTriggerMovableAngular* LeftWhellAnimator() const { return _leftWhellAnimator.get(); }
    void SetLeftWhellAnimator(ActionAnimatorTriggerMovableAngular* animator) { _leftWhellAnimator = animator; }
    std::vector<PipeSegment>& PipeSegments() { return _pipeSegments; }
    void SetPipeSegments(std::vector<PipeSegment> segments) { _pipeSegments = std::move(segments); }
    std::vector<int>& SelectorRightControllingIDs() { return _selectorRightControllingIDs; }
    void SetSelectorRightControllingIDs(std::vector<int> ids) { _selectorRightControllingIDs = std::move(ids); }
    std::vector<int>& SelectorMidControllingIDs() { return _selectorMidControllingIDs; }
    void SetSelectorMidControllingIDs(std::vector<int> ids) { _selectorMidControllingIDs = std::move(ids); }
    std::vector<int>& SelectorLeftControllingIDs() { return _selectorLeftControllingIDs; }
    void SetSelectorLeftControllingIDs(std::vector<int> ids) { _selectorLeftControllingIDs = std::move(ids); }
    // The snap ranges both wheels get back after every turn.
    ActionAnimatorTriggerMovableSimpleBase::PhaseList& AllWheelSnappings() { return _allWheelSnappings; }
    void SetAllWheelSnappings(ActionAnimatorTriggerMovableSimpleBase::PhaseList ranges) { _allWheelSnappings = std::move(ranges); }

    bool UsingRightWheel = false;
    SelectorStatusEnum SelectorStatus = SelectorStatusEnum::RightSide;
    float WheelStartingPhase = 0.0f;
    // The segments of the turn in progress (indices into PipeSegments); empty when no turn is in progress.
    const std::vector<std::size_t>& CurrentSegments() const { return _currentSegments; }

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    bool IsMGFinished() override;

private:
    ActionAnimatorTriggerMovableAngular* UsedWheel() const {
        return UsingRightWheel ? _rightWhellAnimator.get() : _leftWhellAnimator.get();
    }
    // The wheel was grabbed by this drag: a grab ignored during a turn's snap passes nothing on.
    bool TookTheGrab(const ActionObject* from) const { return from && from == _wheelGrab.get(); }
    const std::vector<int>& ControllingIDs(SelectorStatusEnum status) const;
    void UpdateWAT();
    void RightWhellAnimator_AnimatorMovementDelta(float movementDelta);
    void LeftWhellAnimator_AnimatorMovementDelta(float movementDelta);
    // Turns the other wheel the opposite way while the used one drives the middle group.
    void Mirror(bool fromRightWheel, float movementDelta);
    void WheelAnimator_AnimatorSnapEnd(ActionAnimatorTriggerMovableSimpleBase* animator, bool stoppedByUser);

    engine::Ref<ActionObject> _pipeSelector;
    engine::Ref<ActionAnimatorTriggerMovableAngular> _pipeSelectorAnimator;
    std::shared_ptr<PhaseInfo> _selectorLeft;
    std::shared_ptr<PhaseInfo> _selectorMid;
    std::shared_ptr<PhaseInfo> _selectorRight;
    engine::Ref<ActionObject> _rightWhellActionObject;
    engine::Ref<ActionAnimatorTriggerMovableAngular> _rightWhellAnimator;
    engine::Ref<ActionObject> _leftWhellActionObject;
    engine::Ref<ActionAnimatorTriggerMovableAngular> _leftWhellAnimator;
    std::vector<PipeSegment> _pipeSegments;
    std::vector<int> _selectorRightControllingIDs;
    std::vector<int> _selectorMidControllingIDs;
    std::vector<int> _selectorLeftControllingIDs;
    ActionAnimatorTriggerMovableSimpleBase::PhaseList _allWheelSnappings;
    std::vector<std::size_t> _currentSegments;
    engine::Ref<ActionObject> _wheelGrab;  // the piece whose grab went to the used wheel, until its release
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game
