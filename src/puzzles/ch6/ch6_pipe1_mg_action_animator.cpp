/*
 * Routes a drag on the handle to a linear or an angular animator and tracks which segment and side
 * the handle is on. A grab only records its first point; the first update with a different point
 * picks the animator, which then receives the further updates. Release commits a move between
 * segments, hands over to the animator and sets ExpectingEndSnap, which blocks new grabs until a
 * snap end or a rest clears it. Stage changes are locked while a snap runs, and the end test
 * follows a segment turn, not a handle move.
 */
#include "puzzles/ch6/ch6_pipe1_mg_action_animator.h"

#include <array>

#include "engine/transform.h"
#include "foundation/logging.h"
#include "progress/stages/stage_manager.h"
#include "puzzles/contract/angle_window.h"

namespace game {

using PipePosition = CH6_Pipe1MGActionAnimator::PipePosition;

namespace {

engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->transform() : nullptr;
}

// Wraps past the last side: Right (3) plus two steps is 5 % 4 = 1, which is Left. NONE must not be
// passed in, as 4 % 4 would turn it into Front.
PipePosition StepsOn(PipePosition side, int steps) { return static_cast<PipePosition>((static_cast<int>(side) + steps) % 4); }

}  // namespace

void CH6_Pipe1MGActionAnimator::Awake() {
    Base_MG_ActionAnimator::Awake();
    for (Pipe1Segment& segment : _pipeSegments) {
        ActionAnimatorTriggerMovableAngular* angular = segment.SegmentAngularAnimator.get();
        if (!angular) continue;
        _subscriptions.Add(angular->AnimatorSnapEnd.Subscribe(
            [this](ActionAnimatorTriggerMovableSimpleBase* a, bool user) { SegmentAngularAnimator_AnimatorSnapEnd(a, user); }));
        _subscriptions.Add(angular->AnimatorSnapStart.Subscribe(
            [this](ActionAnimatorTriggerMovableSimpleBase* a, bool user) { SegmentAngularAnimator_AnimatorSnapStart(a, user); }));
        // The event passes a base type, so the lambda captures the typed pointer for the
        // comparison with _releasedAnimator. This path covers a release that comes to rest without
        // a snap.
        _subscriptions.Add(angular->ObjectTroppedMovingEvent.Subscribe([this, angular](ActionAnimatorTriggerBase*) {
            ReleasedAnimatorRested(angular, true);
        }));
    }
    if (ActionAnimatorTriggerMovableLinear* line = _handleLinearAnimator.get()) {
        _subscriptions.Add(line->AnimatorSnapEnd.Subscribe(
            [this](ActionAnimatorTriggerMovableSimpleBase* a, bool user) { HandleLinearAnimator_AnimatorSnapEnd(a, user); }));
        _subscriptions.Add(line->AnimatorSnapStart.Subscribe(
            [this](ActionAnimatorTriggerMovableSimpleBase* a, bool user) { HandleLinearAnimator_AnimatorSnapStart(a, user); }));
        _subscriptions.Add(line->ObjectTroppedMovingEvent.Subscribe([this, line](ActionAnimatorTriggerBase*) {
            ReleasedAnimatorRested(line, false);
        }));
    }
}

void CH6_Pipe1MGActionAnimator::OnDestroy() {
    _subscriptions.Clear();  // the animators may outlive this component
    Base_MG_ActionAnimator::OnDestroy();
}

// Each neighbour is checked on its own, so an index just outside the stack can still have one:
// with three segments, -1 returns null but sets segBelow to segment 0. The pointers lead into
// _pipeSegments and do not survive a replacement of that vector.
CH6_Pipe1MGActionAnimator::Pipe1Segment* CH6_Pipe1MGActionAnimator::GetSegmentsAround(int currentSegment, Pipe1Segment*& segAbove,
                                                                                      Pipe1Segment*& segBelow) {
    const int count = static_cast<int>(_pipeSegments.size());
    segAbove = currentSegment > 0 && currentSegment - 1 < count ? &_pipeSegments[currentSegment - 1] : nullptr;
    segBelow = currentSegment >= -1 && currentSegment < count - 1 ? &_pipeSegments[currentSegment + 1] : nullptr;
    return currentSegment >= 0 && currentSegment < count ? &_pipeSegments[currentSegment] : nullptr;
}

// A turnable segment without a game object counts as standing at 0 degrees.
float CH6_Pipe1MGActionAnimator::SegmentRotation(const Pipe1Segment& segment) const {
    if (segment.UseAsSpecialCase) return NormalizedAngle(segment.SpecialCaseRotation);
    const engine::Transform* t = TransformOf(segment.SegmentGameObject);
    return t ? NormalizedAngle(t->localEulerAngles().z) : 0.0f;
}

// Tries the four quarter windows in turn and moves the side on by the matching number of steps: on
// a segment at 90 degrees, steps = 1 matches and Front becomes Left.
PipePosition CH6_Pipe1MGActionAnimator::Rotate(const Pipe1Segment* fromSegment, PipePosition notRotatedPosition) const {
    if (notRotatedPosition == PipePosition::NONE || !fromSegment) return PipePosition::NONE;
    const float r = SegmentRotation(*fromSegment);
    for (int steps = 0; steps < 4; ++steps)
        if (IsInAngleWindow(r, 90.0f * static_cast<float>(steps))) return StepsOn(notRotatedPosition, steps);
    return PipePosition::NONE;
}

// Goes from a facing side back to a rail in the segment's own frame. If the wanted side is Left
// and the segment stands at 180 degrees with a right rail, Right (3) plus two steps wraps to Left
// (1), so whereEnd becomes Right.
bool CH6_Pipe1MGActionAnimator::FindPosiblePrechod(PipePosition realPosition, const Pipe1Segment& onThisSegment,
                                                   PipePosition& whereEnd) const {
    const std::array<std::pair<bool, PipePosition>, 4> rails{{{onThisSegment.FrontRail, PipePosition::Front},
                                                              {onThisSegment.LeftRail, PipePosition::Left},
                                                              {onThisSegment.BackRail, PipePosition::Back},
                                                              {onThisSegment.RightRail, PipePosition::Right}}};
    for (const auto& [present, side] : rails) {
        if (present && Rotate(&onThisSegment, side) == realPosition) {
            whereEnd = side;
            return true;
        }
    }
    whereEnd = PipePosition::NONE;
    return false;
}

bool CH6_Pipe1MGActionAnimator::IsPossibleToMoveHere(const Pipe1Segment* fromSegment, PipePosition positionInFromSegment,
                                                     const Pipe1Segment* toHere, PipePosition& whereIWouldEndUp) const {
    // Cleared even when there is no target segment, because the release takes any value but NONE
    // as an open way.
    whereIWouldEndUp = PipePosition::NONE;
    if (!toHere) return false;
    return FindPosiblePrechod(Rotate(fromSegment, positionInFromSegment), *toHere, whereIWouldEndUp);
}

void CH6_Pipe1MGActionAnimator::InitHandleLinearAnimator(const Pipe1Segment* segAbove, const Pipe1Segment* segCur,
                                                         const Pipe1Segment* segBelow) {
    // Both results stay in members until the release, which reads them to decide whether the
    // handle changes segment and on which side it arrives.
    const bool up = IsPossibleToMoveHere(segCur, CurrentPositionInCurrentSegment, segAbove, whereIWouldEndUpToAbove);
    const bool down = IsPossibleToMoveHere(segCur, CurrentPositionInCurrentSegment, segBelow, whereIWouldEndUpToBelow);
    ActionAnimatorTriggerMovableLinear* line = _handleLinearAnimator.get();
    if (!line) return;
    // Where a way is closed, that end of the line is the current segment's own point, so the line
    // does not reach into the neighbour.
    line->SetStartObject(TransformOf(up ? segAbove->PointForHandle : segCur->PointForHandle));
    line->SetEndObject(TransformOf(down ? segBelow->PointForHandle : segCur->PointForHandle));
    // Phase 0 is the upper end of the line and 1 the lower. With only the way down open, the line
    // starts at the current point, hence 0; with only the way up open, it ends there, hence 1.
    // With both open, 0.5 is the current point if the three points are evenly spaced; with
    // neither, both ends coincide.
    line->SetInitPhase(up == down ? 0.5f : (down ? 0.0f : 1.0f));
    line->TrueInitAnimator();
}

void CH6_Pipe1MGActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    if (ExpectingEndSnap) return;  // ignored until the last snap ends
    NewInputPosOnInputPlane = firstPointOnInputPlane;
    StartingNewInput = true;
}

void CH6_Pipe1MGActionAnimator::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    Base_MG_ActionAnimator::UpdateActionAnimation(newInputPlanePoint, from);
    if (ExpectingEndSnap) return;
    // A point equal to the first one gives no direction to judge, so the choice of animator waits
    // for real movement.
    if (!StartingNewInput || newInputPlanePoint == NewInputPosOnInputPlane) {
        if (!StartingNewInput && _currentAnimator) _currentAnimator->UpdateActionAnimation(newInputPlanePoint, from);
        return;
    }
    // Cleared before the segment lookup, so a bad index is logged once per grab and not on every
    // update.
    StartingNewInput = false;
    Pipe1Segment* above = nullptr;
    Pipe1Segment* below = nullptr;
    Pipe1Segment* current = GetSegmentsAround(CurrentSegmentIndex, above, below);
    if (!current) {
        Logging::LogBugReport("CH6_Pipe1MGActionAnimator " + gameObject()->name() + ": the handle's segment " +
                                  std::to_string(CurrentSegmentIndex) + " is not in the stack, the drag is ignored",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
        return;
    }
    const engine::Vector3 direction = (newInputPlanePoint - NewInputPosOnInputPlane).Normalized();
    // c is the cosine between the drag and straight down. With the default threshold of 0.75, a
    // drag along (3, -4) gives 0.8 and moves the handle, while (4, -3) gives 0.6 and turns the
    // segment; an upward drag is caught by -c.
    const float c = engine::Vector3::Dot(direction, engine::Vector3(0.0f, -1.0f, 0.0f));
    if (c > _dotTreshold || -c > _dotTreshold || current->UseAsSpecialCase) {
        InitHandleLinearAnimator(above, current, below);
        _currentAnimator = _handleLinearAnimator.get();
    } else {
        _currentAnimator = current->SegmentAngularAnimator.get();
        // The handle turns with its segment.
        if (_currentAnimator && _handleActionObject && current->SegmentGameObject)
            _handleActionObject->transform()->SetParent(current->SegmentGameObject->transform(), true);
    }
    // The animator's own grab begins at the current point, not at the one where the drag started.
    if (_currentAnimator) _currentAnimator->InitActionAnimation(newInputPlanePoint, from);
}

void CH6_Pipe1MGActionAnimator::FinishingActionAnimation(ActionObject* from) {
    SetAnimatedActionObject(nullptr);
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    StartingNewInput = false;
    ActionAnimatorTriggerMovableSimpleBase* released = _currentAnimator.get();
    // No animator has been chosen if the drag never left its first point. Returning before
    // ExpectingEndSnap is set matters then, since no snap would come to clear it.
    if (ExpectingEndSnap || !released) return;
    ExpectingEndSnap = true;
    if (released == _handleLinearAnimator.get()) {
        const float phase = released->CurrentPhase();
        // The move is committed at release, before the animator settles. It needs both an open way
        // and a phase inside the matching snap range; otherwise the handle still belongs to the
        // segment it came from.
        if (whereIWouldEndUpToAbove != PipePosition::NONE && PhaseInfo::IsInPhaseRange(_handleLinearUpSnapPhaseInfo.get(), phase)) {
            CurrentSegmentIndex -= 1;
            CurrentPositionInCurrentSegment = whereIWouldEndUpToAbove;
        } else if (whereIWouldEndUpToBelow != PipePosition::NONE &&
                   PhaseInfo::IsInPhaseRange(_handleLinearDownSnapPhaseInfo.get(), phase)) {
            CurrentSegmentIndex += 1;
            CurrentPositionInCurrentSegment = whereIWouldEndUpToBelow;
        }
    }
    // Set before the call below, as ExpectingEndSnap is, so that an event raised inside that call
    // already finds the wait in place and can end it.
    _releasedAnimator = released;
    released->FinishingActionAnimation(from);
    _currentAnimator = nullptr;
    whereIWouldEndUpToAbove = PipePosition::NONE;
    whereIWouldEndUpToBelow = PipePosition::NONE;
    // Already at rest with no snap to make: nothing would ever end the wait.
    if (!released->ActionObjectMoving() && !AnySnapHolds(*released))
        ReleasedAnimatorRested(released, released != _handleLinearAnimator.get());
}

void CH6_Pipe1MGActionAnimator::EnterCollider(ActionObject* fromActionObject, engine::Collider* other) {
    Base_MG_ActionAnimator::EnterCollider(fromActionObject, other);
    // Collider contacts are passed on only between the choice of an animator and its release.
    if (_currentAnimator) _currentAnimator->EnterCollider(fromActionObject, other);
}

void CH6_Pipe1MGActionAnimator::ExitCollider(ActionObject* fromActionObject, engine::Collider* other) {
    Base_MG_ActionAnimator::ExitCollider(fromActionObject, other);
    if (_currentAnimator) _currentAnimator->ExitCollider(fromActionObject, other);
}

// One solution set has to fit all turnable segments at once; one segment matching only Solution1
// and another only Solution2 do not add up to a solved pipe. A stack without turnable segments
// passes.
bool CH6_Pipe1MGActionAnimator::IsMGFinished() {
    const auto holds = [this](float Pipe1Segment::*solution) {
        for (const Pipe1Segment& segment : _pipeSegments)
            if (!segment.UseAsSpecialCase && !IsInAngleWindow(SegmentRotation(segment), segment.*solution)) return false;
        return true;
    };
    return holds(&Pipe1Segment::Solution1) || holds(&Pipe1Segment::Solution2) || holds(&Pipe1Segment::Solution3) ||
           holds(&Pipe1Segment::Solution4);
}

void CH6_Pipe1MGActionAnimator::SetStageChangesAllowed(bool allowed) { StageManager::Instance()->SetCanTransitionStage(allowed); }

bool CH6_Pipe1MGActionAnimator::AnySnapHolds(ActionAnimatorTriggerMovableSimpleBase& animator) {
    const float phase = animator.CurrentPhase();
    for (const auto& snap : animator.Snaps())
        if (PhaseInfo::IsInPhaseRange(snap.get(), phase)) return true;
    return false;
}

void CH6_Pipe1MGActionAnimator::HandleLinearAnimator_AnimatorSnapStart(ActionAnimatorTriggerMovableSimpleBase*, bool) {
    SetStageChangesAllowed(false);
}

void CH6_Pipe1MGActionAnimator::SegmentAngularAnimator_AnimatorSnapStart(ActionAnimatorTriggerMovableSimpleBase*, bool) {
    SetStageChangesAllowed(false);
}

// There is no end test here, because IsMGFinished looks at the segments' rotations and not at
// where the handle is.
void CH6_Pipe1MGActionAnimator::HandleLinearAnimator_AnimatorSnapEnd(ActionAnimatorTriggerMovableSimpleBase*, bool) {
    SetStageChangesAllowed(true);
    ExpectingEndSnap = false;
    _releasedAnimator = nullptr;
}

void CH6_Pipe1MGActionAnimator::SegmentAngularAnimator_AnimatorSnapEnd(ActionAnimatorTriggerMovableSimpleBase*, bool) {
    SetStageChangesAllowed(true);
    ExpectingEndSnap = false;
    _releasedAnimator = nullptr;
    CheckEndMG();
}

// Does the work of a snap end for a release that has none. A snapping animator is left to its snap
// end event, one still under input influence is not taken as released, and animators other than
// the last released one are ignored. Once the wait is over, a further call does nothing.
void CH6_Pipe1MGActionAnimator::ReleasedAnimatorRested(ActionAnimatorTriggerMovableSimpleBase* animator, bool segmentTurn) {
    if (!ExpectingEndSnap || animator != _releasedAnimator.get() || animator->Snapping() || animator->InInputManagerInfluence())
        return;
    SetStageChangesAllowed(true);
    ExpectingEndSnap = false;
    _releasedAnimator = nullptr;
    if (segmentTurn) CheckEndMG();
}

}  // namespace game
