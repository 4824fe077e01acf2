/*
 * Runs a drag along a network of linear tracks, one current line at a time. The design list is
 * copied into in-game lines linked to their neighbours; grab, held frames and release go to the
 * current line's track. While the drag lasts, AnimatorUpdate compares the finger's distance to the
 * current line and its neighbours, and SetNextAnimator hands the object over when the phase lies
 * in a matching exit area. The lines must be built before anything looks one up by ID, which Awake
 * does.
 */
#include "objects/action_animator_multi_linear.h"

#include <limits>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "foundation/helper_functions.h"
#include "foundation/logging.h"

namespace game {

void ActionAnimatorMultiLinear::Awake() {
    ActionAnimatorBase::Awake();
    BuildInGameLinesList();
    // An unknown starting ID leaves the current line as it was.
    if (LinePtr start = FindInInGameListBytID(_startingLineID)) _currentLine = start;
}

void ActionAnimatorMultiLinear::Start() {
    ActionAnimatorBase::Start();
    if (ActionAnimatorTriggerMovableLinear* start = FindActionAnimatorInInGameListBytID(_startingLineID))
        start->SetAnimatedActionObject(AnimatedActionObject());
}

void ActionAnimatorMultiLinear::BuildInGameLinesList() {
    _inGameLines.clear();
    for (const MultiLinerarLineDesignDesc& design : _designLines) {
        if (!design.linearAnimator) {
            Logging::Log("Design Line, missing LinearAnimator");
            continue;
        }
        // Each in-game line is a copy, so what SetNotAccessible writes stays off the design entry
        // and is lost at the next rebuild.
        auto line = std::make_shared<MultiLinerarLineInGameDesc>();
        static_cast<MultiLinerarLineDesignDesc&>(*line) = design;
        _inGameLines.push_back(std::move(line));
    }
    // Linking needs a second pass, because a line may name a neighbour that stands later in the
    // list. IDs that match no built line are skipped.
    for (const LinePtr& line : _inGameLines)
        for (const std::string& id : line->neighbors)
            if (LinePtr neighbour = FindInInGameListBytID(id)) line->neigborsReferences.push_back(neighbour);
}

ActionAnimatorMultiLinear::LinePtr ActionAnimatorMultiLinear::FindInInGameListBytID(const std::string& id) const {
    // With duplicate IDs the first line in list order wins.
    for (const LinePtr& line : _inGameLines)
        if (line->uniqueID == id) return line;
    return nullptr;
}

ActionAnimatorTriggerMovableLinear* ActionAnimatorMultiLinear::FindActionAnimatorInInGameListBytID(const std::string& id) const {
    const LinePtr line = FindInInGameListBytID(id);
    return line ? line->linearAnimator.get() : nullptr;
}

void ActionAnimatorMultiLinear::SetCurrentLineByLineID(const std::string& lineID) {
    if (LinePtr line = FindInInGameListBytID(lineID)) _currentLine = line;
}

void ActionAnimatorMultiLinear::SetNotAccessible(const std::string& lineID, bool notAccessible) {
    if (LinePtr line = FindInInGameListBytID(lineID)) line->NotAccessible = notAccessible;
}

void ActionAnimatorMultiLinear::ResetToStartPosition(bool rebuildInGameLines) {
    // A rebuild replaces the line objects, so the current line has to be looked up again
    // afterwards; the old one's neighbour links no longer lock.
    if (rebuildInGameLines) BuildInGameLinesList();
    if (LinePtr start = FindInInGameListBytID(_startingLineID)) {
        _currentLine = start;
        if (start->linearAnimator) start->linearAnimator->SetAnimatedActionObject(AnimatedActionObject());
    }
    for (const LinePtr& line : _inGameLines)
        if (line->linearAnimator) line->linearAnimator->TrueInitAnimator();
}

void ActionAnimatorMultiLinear::SetActionObjectOnLinearAnimators(ActionObject* animatedActionObject) {
    for (const LinePtr& line : _inGameLines)
        if (line && line->linearAnimator) line->linearAnimator->SetAnimatedActionObject(animatedActionObject);
}

void ActionAnimatorMultiLinear::SetCurrentSpeedOnLinearAnimators(float v) {
    for (const LinePtr& line : _inGameLines)
        if (line && line->linearAnimator) line->linearAnimator->SetSpeedOfActionObject(v);
}

void ActionAnimatorMultiLinear::SetAnimatedActionObjectOnCurrentLine(ActionObject* animatedActionObject) {
    if (ActionAnimatorTriggerMovableLinear* linear = CurrentLinear()) linear->SetAnimatedActionObject(animatedActionObject);
}

void ActionAnimatorMultiLinear::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    // The base call works with this animator's own object, not with from. If none is set, the
    // influence flag stays off and no transition is checked, though the track below still gets the
    // grab.
    ActionAnimatorBase::InitActionAnimation(firstPointOnInputPlane, from);
    if (ActionAnimatorTriggerMovableLinear* linear = CurrentLinear()) {
        linear->SetAnimatedActionObject(from);
        linear->InitActionAnimation(firstPointOnInputPlane, from);
    }
}

void ActionAnimatorMultiLinear::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    ActionAnimatorBase::UpdateActionAnimation(newInputPlanePoint, from);
    if (ActionAnimatorTriggerMovableLinear* linear = CurrentLinear()) linear->UpdateActionAnimation(newInputPlanePoint, from);
}

void ActionAnimatorMultiLinear::FinishingActionAnimation(ActionObject* from) {
    SetInInputManagerInfluence(false);
    if (ActionAnimatorTriggerMovableLinear* linear = CurrentLinear()) linear->FinishingActionAnimation(from);
}

void ActionAnimatorMultiLinear::EnterCollider(ActionObject* fromActionObject, engine::Collider* other) {
    ActionAnimatorBase::EnterCollider(fromActionObject, other);
    if (ActionAnimatorTriggerMovableLinear* linear = CurrentLinear()) linear->EnterCollider(fromActionObject, other);
}

void ActionAnimatorMultiLinear::AnimatorUpdate() {
    if (InInputManagerInfluence()) CheckTransition();
}

// Returns the squared distance from the finger to the segment between the track's ends, with the
// finger first projected onto the plane if one is set. A line that can't be measured gives the
// largest float, which CheckTransition treats as out of the running.
float ActionAnimatorMultiLinear::CheckingDistance(const MultiLinerarLineInGameDesc* lineDesc) const {
    const ActionAnimatorTriggerMovableLinear* linear = lineDesc ? lineDesc->linearAnimator.get() : nullptr;
    if (!linear || !linear->StartObject() || !linear->EndObject()) return std::numeric_limits<float>::max();
    engine::Vector3 finger = UpdatedInputPlaneHit();
    if (const engine::GameObject* plane = _planeForUpdatedHitPointProjection.get())
        finger = HelperFunctions::ProjectPointOnPlane(plane->transform()->up(), plane->transform()->position(), finger);
    const engine::Vector3 onLine =
        HelperFunctions::ProjectPointOnLineSegment(linear->StartObject()->position(), linear->EndObject()->position(), finger);
    return (finger - onLine).SqrMagnitude();
}

// Only the nearest accessible neighbour can win; if it has no exit area for the current phase, the
// next nearest is not tried. With neighbours at squared distances 0.04 and 0.09 and the current
// line at 0.05, the first one wins; at 0.03 the current line is kept. A tie with the current line
// goes to the neighbour.
void ActionAnimatorMultiLinear::CheckTransition() {
    if (!_currentLine) return;
    LinePtr winner;
    float best = std::numeric_limits<float>::max();
    for (const auto& weak : _currentLine->neigborsReferences) {
        LinePtr neighbour = weak.lock();
        if (!neighbour || neighbour->NotAccessible) continue;
        const float d = CheckingDistance(neighbour.get());
        if (d == std::numeric_limits<float>::max()) continue;  // a line without both ends is never taken
        if (!winner || d < best) {
            winner = neighbour;
            best = d;
        }
    }
    if (!winner || CheckingDistance(_currentLine.get()) < best || winner == _currentLine) return;
    ActionAnimatorTriggerMovableLinear* linear = CurrentLinear();
    if (!linear) return;
    const float phase = linear->CurrentPhase();
    for (const MultiLinerarExitAreaDesc& exit : _currentLine->exitAreas) {
        if (!PhaseInfo::IsInPhaseRange(exit.phaseInfo.get(), phase) || exit.exitTo.get() != winner->linearAnimator.get()) continue;
        // Moves the object exactly onto the exit point before it leaves: an exit phase of 0.5 on a
        // track 4 long gives distance 2.
        linear->SetCurrentDistance(exit.phaseInfo->Phase() * linear->TotalDistance());
        const std::shared_ptr<PhaseInfo> onDest = exit.exitToPhase;  // the walk may end with the line
        SetNextAnimator(winner, onDest.get());
        return;
    }
}

// The order matters: the old track is finished while it still holds the object, then the object is
// handed over, and only then is the new track positioned and its drag started. Without phaseOnDest
// the new track starts from the distance it already has.
void ActionAnimatorMultiLinear::SetNextAnimator(const LinePtr& nextLine, const PhaseInfo* phaseOnDest) {
    if (!nextLine) return;
    ActionAnimatorTriggerMovableLinear* last = CurrentLinear();
    ActionAnimatorTriggerMovableLinear* next = nextLine->linearAnimator.get();
    if (last) {
        // Cleared before the finishing call, so the old track does not enter its release with the
        // speed of the drag.
        last->SetSpeedOfActionObject(0.0f);
        last->FinishingActionAnimation(AnimatedActionObject());
    }
    onSetNextAnimator(last, next);
    _currentLine = nextLine;
    if (next) {
        if (phaseOnDest) next->SetCurrentDistance(phaseOnDest->Phase() * next->TotalDistance());
        next->InitActionAnimation(UpdatedInputPlaneHit(), AnimatedActionObject());
    }
    // Raised last, so a listener that asks for the current line already finds the new one.
    eventNextLine.Raise(nextLine->uniqueID);
}

void ActionAnimatorMultiLinear::onSetNextAnimator(ActionAnimatorTriggerMovableLinear* last, ActionAnimatorTriggerMovableLinear* next) {
    // The new track reads the object from the old one, so this has to precede the clearing below;
    // with no old track it receives null.
    if (next) next->SetAnimatedActionObject(last ? last->AnimatedActionObject() : nullptr);
    if (last) last->SetAnimatedActionObject(nullptr);
}

}  // namespace game
