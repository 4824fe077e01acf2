#pragma once
// Chapter 6, the pipe with a handle: a vertical stack of segments that turn about their own z axis.
// A sideways drag on the handle turns the handle's segment (the handle turns with it); a vertical
// drag moves the handle to the segment above or below, where that segment has a rail on the side the
// handle faces. Every release waits for its snap to end before a new grab is taken. Solved when the
// turnable segments match one of four solution sets.

#include <vector>

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/action_object.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class CH6_Pipe1MGActionAnimator : public Base_MG_ActionAnimator {
public:
    // The sides follow each other in this order as a segment turns by +90 degrees.
    enum class PipePosition : int { Front = 0, Left = 1, Back = 2, Right = 3, NONE = 4 };

    struct Pipe1Segment {
        engine::Ref<engine::GameObject> PointForHandle;
        // Its local rotation about z is the segment's rotation.
        engine::Ref<engine::GameObject> SegmentGameObject;
        engine::Ref<ActionAnimatorTriggerMovableAngular> SegmentAngularAnimator;
        // Openings on the sides of the segment's own frame, where the handle enters or leaves.
        bool FrontRail = false;
        bool LeftRail = false;
        bool BackRail = false;
        bool RightRail = false;
        // Does not turn: its rotation is SpecialCaseRotation, drags on it move the handle, the
        // solutions ignore it.
        bool UseAsSpecialCase = false;
        float SpecialCaseRotation = 0.0f;
        float Solution1 = 0.0f;
        float Solution2 = 0.0f;
        float Solution3 = 0.0f;
        float Solution4 = 0.0f;
    };

    ActionObject* HandleActionObject() const { return _handleActionObject.get(); }
    void SetHandleActionObject(ActionObject* object) { _handleActionObject = object; }
    ActionAnimatorTriggerMovableLinear* HandleLinearAnimator() const { return _handleLinearAnimator.get(); }
    void SetHandleLinearAnimator(ActionAnimatorTriggerMovableLinear* animator) { _handleLinearAnimator = animator; }
    // The segment above index i is i - 1, the one below i + 1.
    std::vector<Pipe1Segment>& PipeSegments() { return _pipeSegments; }
    void SetPipeSegments(std::vector<Pipe1Segment> segments) { _pipeSegments = std::move(segments); }
    const std::shared_ptr<PhaseInfo>& HandleLinearUpSnapPhaseInfo() const { return _handleLinearUpSnapPhaseInfo; }
    void SetHandleLinearUpSnapPhaseInfo(std::shared_ptr<PhaseInfo> range) { _handleLinearUpSnapPhaseInfo = std::move(range); }
    const std::shared_ptr<PhaseInfo>& HandleLinearDownSnapPhaseInfo() const { return _handleLinearDownSnapPhaseInfo; }
    void SetHandleLinearDownSnapPhaseInfo(std::shared_ptr<PhaseInfo> range) { _handleLinearDownSnapPhaseInfo = std::move(range); }
    // A drag is vertical when |cos| between its direction and straight down exceeds this.
    float DotTreshold() const { return _dotTreshold; }
    void SetDotTreshold(float value) { _dotTreshold = value; }

    int CurrentSegmentIndex = 0;
    PipePosition CurrentPositionInCurrentSegment = PipePosition::Front;
    PipePosition whereIWouldEndUpToAbove = PipePosition::NONE;
    PipePosition whereIWouldEndUpToBelow = PipePosition::NONE;
    // A released animator has not ended its snap yet; grabs are ignored until it does.
    bool ExpectingEndSnap = false;
    // A grab has started and no animator has been chosen yet.
    bool StartingNewInput = false;
    engine::Vector3 NewInputPosOnInputPlane;
    ActionAnimatorTriggerMovableSimpleBase* CurrentAnimator() const { return _currentAnimator.get(); }

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void EnterCollider(ActionObject* fromActionObject, engine::Collider* other) override;
    void ExitCollider(ActionObject* fromActionObject, engine::Collider* other) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool IsMGFinished() override;

private:
    // The segment i (or null), with its neighbours above and below (null at the ends).
    Pipe1Segment* GetSegmentsAround(int currentSegment, Pipe1Segment*& segAbove, Pipe1Segment*& segBelow);
    // The side that a side of the segment's own frame faces now (NONE between the quarter windows).
    PipePosition Rotate(const Pipe1Segment* fromSegment, PipePosition notRotatedPosition) const;
    bool FindPosiblePrechod(PipePosition realPosition, const Pipe1Segment& onThisSegment, PipePosition& whereEnd) const;
    bool IsPossibleToMoveHere(const Pipe1Segment* fromSegment, PipePosition positionInFromSegment, const Pipe1Segment* toHere,
                              PipePosition& whereIWouldEndUp) const;
    void InitHandleLinearAnimator(const Pipe1Segment* segAbove, const Pipe1Segment* segCur, const Pipe1Segment* segBelow);
    float SegmentRotation(const Pipe1Segment& segment) const;

    void HandleLinearAnimator_AnimatorSnapStart(ActionAnimatorTriggerMovableSimpleBase* animator, bool stoppedByUser);
    void SegmentAngularAnimator_AnimatorSnapStart(ActionAnimatorTriggerMovableSimpleBase* animator, bool stoppedByUser);
    void HandleLinearAnimator_AnimatorSnapEnd(ActionAnimatorTriggerMovableSimpleBase* animator, bool stoppedByUser);
    void SegmentAngularAnimator_AnimatorSnapEnd(ActionAnimatorTriggerMovableSimpleBase* animator, bool stoppedByUser);
    // A released animator that comes to rest without a snap ends the wait as a snap end would.
    void ReleasedAnimatorRested(ActionAnimatorTriggerMovableSimpleBase* animator, bool segmentTurn);
    static bool AnySnapHolds(ActionAnimatorTriggerMovableSimpleBase& animator);
    static void SetStageChangesAllowed(bool allowed);

    engine::Ref<ActionObject> _handleActionObject;
    engine::Ref<ActionAnimatorTriggerMovableLinear> _handleLinearAnimator;
    std::vector<Pipe1Segment> _pipeSegments;
    std::shared_ptr<PhaseInfo> _handleLinearUpSnapPhaseInfo;
    std::shared_ptr<PhaseInfo> _handleLinearDownSnapPhaseInfo;
    float _dotTreshold = 0.75f;
    engine::Ref<ActionAnimatorTriggerMovableSimpleBase> _currentAnimator;
    // The animator of the last release, until its snap ends or it rests.
    engine::Ref<ActionAnimatorTriggerMovableSimpleBase> _releasedAnimator;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game
