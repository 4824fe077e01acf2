/*
 * Turns groups of pipe segments with two wheels, a selector deciding which segments a grab takes.
 * The grab fills _currentSegments, and a non-empty list marks a turn in progress. Those segments
 * then follow the wheel in use, even after release, until a wheel's snap end empties the list,
 * gives both wheels their snaps back and runs the end test. With the selector in the middle, the
 * other wheel is driven the opposite way. Stage changes are locked from the grab until that snap
 * end.
 */
#include "puzzles/ch6/ch6_pipe3_mg_action_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/transform.h"
#include "progress/stages/stage_manager.h"
#include "puzzles/contract/angle_window.h"

namespace game {

void CH6_Pipe3MGActionAnimator::Awake() {
    Base_MG_ActionAnimator::Awake();
    for (ActionAnimatorTriggerMovableAngular* wheel : {_rightWhellAnimator.get(), _leftWhellAnimator.get()}) {
        if (!wheel) continue;
        _subscriptions.Add(wheel->AnimatorSnapEnd.Subscribe(
            [this](ActionAnimatorTriggerMovableSimpleBase* a, bool user) { WheelAnimator_AnimatorSnapEnd(a, user); }));
    }
    // The movement event carries only a number, so each wheel gets its own handler to tell which
    // one moved.
    if (_rightWhellAnimator)
        _subscriptions.Add(_rightWhellAnimator->AnimatorMovementDelta.Subscribe(
            [this](float delta) { RightWhellAnimator_AnimatorMovementDelta(delta); }));
    if (_leftWhellAnimator)
        _subscriptions.Add(_leftWhellAnimator->AnimatorMovementDelta.Subscribe(
            [this](float delta) { LeftWhellAnimator_AnimatorMovementDelta(delta); }));
}

void CH6_Pipe3MGActionAnimator::OnDestroy() {
    _subscriptions.Clear();  // the wheels may outlive this component
    Base_MG_ActionAnimator::OnDestroy();
}

// The default branch makes RightSide the answer for any status other than the two named ones.
const std::vector<int>& CH6_Pipe3MGActionAnimator::ControllingIDs(SelectorStatusEnum status) const {
    switch (status) {
        case SelectorStatusEnum::Middle: return _selectorMidControllingIDs;
        case SelectorStatusEnum::LeftSide: return _selectorLeftControllingIDs;
        default: return _selectorRightControllingIDs;
    }
}

void CH6_Pipe3MGActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    if (!_currentSegments.empty()) return;  // a turn is in progress

    // Written only after the check above, so a second grab during a turn cannot switch the running
    // turn to the other wheel.
    UsingRightWheel = from && from == _rightWhellActionObject.get();
    const float selector = _pipeSelectorAnimator ? _pipeSelectorAnimator->CurrentPhase() : 0.0f;
    if (_pipeSelectorAnimator) {
        // If the phase lies in none of the three ranges, or there is no selector, the status from
        // the previous grab stays in force.
        if (PhaseInfo::IsInPhaseRange(_selectorLeft.get(), selector)) SelectorStatus = SelectorStatusEnum::LeftSide;
        else if (PhaseInfo::IsInPhaseRange(_selectorMid.get(), selector)) SelectorStatus = SelectorStatusEnum::Middle;
        else if (PhaseInfo::IsInPhaseRange(_selectorRight.get(), selector)) SelectorStatus = SelectorStatusEnum::RightSide;
    }
    const std::vector<int>& ids = ControllingIDs(SelectorStatus);
    const auto controlled = [&ids](const PipeSegment& s) { return std::find(ids.begin(), ids.end(), s.ID) != ids.end(); };
    ActionAnimatorTriggerMovableAngular* wheel = UsedWheel();
    // A grab that collects no segment starts no turn: the wheel is not grabbed and nothing is locked.
    if (!wheel || std::none_of(_pipeSegments.begin(), _pipeSegments.end(), controlled)) return;

    wheel->InitActionAnimation(firstPointOnInputPlane, from);  // may end a snap of the wheel first
    _wheelGrab = from;
    // The lock, the starting phase and the segment list come after the wheel's own grab: a snap
    // end raised in there would empty the list and unlock stage changes again.
    StageManager::Instance()->SetCanTransitionStage(false);
    WheelStartingPhase = wheel->CurrentPhase();
    for (std::size_t i = 0; i < _pipeSegments.size(); ++i) {
        PipeSegment& segment = _pipeSegments[i];
        if (!controlled(segment)) continue;
        segment.StartRotation = segment.SegmentGameObject ? segment.SegmentGameObject->transform()->localEulerAngles() : engine::Vector3();
        _currentSegments.push_back(i);
    }
    if (SelectorStatus == SelectorStatusEnum::Middle) {
        // The other wheel gets its snaps back in WheelAnimator_AnimatorSnapEnd.
        ActionAnimatorTriggerMovableAngular* other = UsingRightWheel ? _leftWhellAnimator.get() : _rightWhellAnimator.get();
        if (other) other->Snaps().clear();  // driven freely by the mirroring
    }
}

void CH6_Pipe3MGActionAnimator::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    Base_MG_ActionAnimator::UpdateActionAnimation(newInputPlanePoint, from);
    if (_currentSegments.empty()) return;
    ActionAnimatorTriggerMovableAngular* wheel = UsedWheel();
    if (wheel && TookTheGrab(from)) wheel->UpdateActionAnimation(newInputPlanePoint, from);
    UpdateWAT();
}

// The segment list stays filled on release, so Update keeps turning the segments while the wheel
// settles and new turns stay blocked until the snap ends.
void CH6_Pipe3MGActionAnimator::FinishingActionAnimation(ActionObject* from) {
    SetAnimatedActionObject(nullptr);
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    if (_currentSegments.empty() || !TookTheGrab(from)) return;
    _wheelGrab = nullptr;
    if (ActionAnimatorTriggerMovableAngular* wheel = UsedWheel()) wheel->FinishingActionAnimation(from);
}

void CH6_Pipe3MGActionAnimator::Update() {
    Base_MG_ActionAnimator::Update();
    if (CurrentlyInMinigame && !_currentSegments.empty()) UpdateWAT();
}

// Each angle is computed from the rotation stored at the grab, not from the last frame, so calling
// this from both the drag update and Update turns nothing twice and lets no rounding error build
// up.
void CH6_Pipe3MGActionAnimator::UpdateWAT() {
    // With the selector on the left the right wheel turns no segment, and the reverse; the turn
    // still counts as in progress until the snap end.
    const bool acts = UsingRightWheel ? SelectorStatus != SelectorStatusEnum::LeftSide : SelectorStatus != SelectorStatusEnum::RightSide;
    ActionAnimatorTriggerMovableAngular* wheel = UsedWheel();
    if (!acts || !wheel) return;
    const float advance = wheel->CurrentPhase() - WheelStartingPhase;
    // Taking off the floor handles the wrap of the phase in both directions. From a start at 0.9
    // to a current 0.1, the advance is -0.8, its floor -1 and the turn 0.2, or 72 degrees; an
    // inverted segment uses 0.8, or 288 degrees, the same as -72.
    const float turn = advance - std::floor(advance);  // in [0, 1)
    for (std::size_t i : _currentSegments) {
        PipeSegment& segment = _pipeSegments[i];
        if (!segment.SegmentGameObject) continue;
        const bool invert = UsingRightWheel ? segment.RightWheelInvert : segment.LeftWheelInvert;
        const float t = invert ? 1.0f - turn : turn;
        // An inverted segment at turn 0 gets its start plus 360 degrees, which is the same pose,
        // so it does not jump when grabbed.
        const float z = engine::Mathf::Lerp(segment.StartRotation.z, segment.StartRotation.z + 360.0f, t);
        segment.SegmentGameObject->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, z));
    }
}

void CH6_Pipe3MGActionAnimator::RightWhellAnimator_AnimatorMovementDelta(float movementDelta) { Mirror(true, movementDelta); }

void CH6_Pipe3MGActionAnimator::LeftWhellAnimator_AnimatorMovementDelta(float movementDelta) { Mirror(false, movementDelta); }

void CH6_Pipe3MGActionAnimator::Mirror(bool fromRightWheel, float movementDelta) {
    // Only the wheel in use drives, so the mirrored wheel's own movement does not feed back.
    if (fromRightWheel != UsingRightWheel || SelectorStatus != SelectorStatusEnum::Middle || _currentSegments.empty()) return;
    ActionAnimatorTriggerMovableAngular* other = fromRightWheel ? _leftWhellAnimator.get() : _rightWhellAnimator.get();
    if (!other) return;
    other->SetSnapping(false);
    // The sign is reversed, so a movement of 5 on the wheel in use is passed to the other as -5.
    other->AddAngleToCurrentDeltaEvent(-movementDelta);
}

void CH6_Pipe3MGActionAnimator::WheelAnimator_AnimatorSnapEnd(ActionAnimatorTriggerMovableSimpleBase*, bool) {
    // The empty list is what lets the next grab start a turn. Both wheels then get the full set of
    // snaps, since a turn with the selector in the middle has cleared those of one.
    _currentSegments.clear();
    for (ActionAnimatorTriggerMovableAngular* wheel : {_rightWhellAnimator.get(), _leftWhellAnimator.get()})
        if (wheel) wheel->SetSnaps(_allWheelSnappings);
    StageManager::Instance()->SetCanTransitionStage(true);
    CheckEndMG();
}

// A segment without a game object keeps the puzzle unsolved, while an empty segment list passes.
bool CH6_Pipe3MGActionAnimator::IsMGFinished() {
    return std::all_of(_pipeSegments.begin(), _pipeSegments.end(), [](const PipeSegment& segment) {
        return segment.SegmentGameObject &&
               IsInAngleWindow(segment.SegmentGameObject->transform()->localEulerAngles().z, segment.CorrectZAngle);
    });
}

}  // namespace game
