/*
 * Lends one line network to several action objects, one at a time. A grab passes only while
 * freeToStartAnimation is set; it finds the object's record, makes the remembered line current,
 * puts that line's animator at the remembered phase and then runs the base class's grab. Release
 * writes line and phase back into the record. The network is then freed at once or, with
 * storeDataOnAnimatorStop, possibly not before the line's animator reports its stop. The records
 * are reached by index through currentMulObject and currentLinObsObject.
 */
#include "objects/action_animator_multi_linear_multi_action_object.h"

#include "engine/game_object.h"

namespace game {

void ActionAnimatorMultiLinearMultiActionObject::Awake() {
    ActionAnimatorMultiLinear::Awake();
    initPhaseInfo();
    initStartingLines();
    // Covers the lines in InGameLines at this moment. The lambda holds a bare this, so the
    // subscriptions must be cleared before this object goes, which OnDestroy does.
    if (storeDataOnAnimatorStop) {
        for (const LinePtr& line : InGameLines()) {
            if (!line->linearAnimator) continue;
            _stopSubscriptions.Add(line->linearAnimator->ObjectTroppedMovingEvent.Subscribe(
                [this](ActionAnimatorTriggerBase* animator) { LinearAnimator_ObjectStoppedMovingEvent(animator); }));
        }
    }
    freeToStartAnimation = true;
}

void ActionAnimatorMultiLinearMultiActionObject::initPhaseInfo() {
    // A record without an initPhase starts at phase 0, the start of its line.
    for (MutliLinearActionObject& record : mulLinearObjects) record.lastPhase = record.initPhase ? record.initPhase->Phase() : 0.0f;
}

void ActionAnimatorMultiLinearMultiActionObject::initStartingLines() {
    for (MutliLinearActionObject& record : mulLinearObjects) record.lastLine = record.startingLine;
}

int ActionAnimatorMultiLinearMultiActionObject::findActionObject(const ActionObject* checkedAO) const {
    int found = -1;
    // The null test matters: a null checkedAO would otherwise match a record whose actionObject is
    // empty.
    for (std::size_t i = 0; i < mulLinearObjects.size(); ++i)
        if (checkedAO && mulLinearObjects[i].actionObject.get() == checkedAO) found = static_cast<int>(i);
    return found;
}

int ActionAnimatorMultiLinearMultiActionObject::findObserverByLinearAnimator(const ActionAnimatorTriggerMovableLinear* linAnim) const {
    int found = -1;
    for (std::size_t i = 0; i < linearObserverObjects.size(); ++i)
        if (linAnim && linearObserverObjects[i].linearAnimator.get() == linAnim) found = static_cast<int>(i);
    return found;
}

ActionAnimatorMultiLinearMultiActionObject::MutliLinearActionObject* ActionAnimatorMultiLinearMultiActionObject::CurrentMulObject() {
    // The range test covers -1, the value before a first grab, and an index left beyond the end
    // when the public list has shrunk. Use the pointer at once; growing the vector can invalidate
    // it.
    return currentMulObject >= 0 && currentMulObject < static_cast<int>(mulLinearObjects.size()) ? &mulLinearObjects[currentMulObject] : nullptr;
}

ActionAnimatorMultiLinearMultiActionObject::MultiLinearObseLineAnim* ActionAnimatorMultiLinearMultiActionObject::CurrentLinObsObject() {
    return currentLinObsObject >= 0 && currentLinObsObject < static_cast<int>(linearObserverObjects.size())
               ? &linearObserverObjects[currentLinObsObject]
               : nullptr;
}

void ActionAnimatorMultiLinearMultiActionObject::DetachObserver() {
    MultiLinearObseLineAnim* current = CurrentLinObsObject();
    if (current && current->observer) current->observer->SetObjectToSet(nullptr);
}

void ActionAnimatorMultiLinearMultiActionObject::AttachObserver(const ActionAnimatorTriggerMovableLinear* linear) {
    // Overwrites the index through which DetachObserver finds the old observer, so a change of
    // line must detach first. A line without an entry gives -1, and then no visual is moved.
    currentLinObsObject = findObserverByLinearAnimator(linear);
    MultiLinearObseLineAnim* current = CurrentLinObsObject();
    if (!current || !current->observer) return;
    // Relies on currentMulObject, which a grab therefore sets before it attaches.
    const MutliLinearActionObject* record = CurrentMulObject();
    engine::GameObject* visual = record ? record->movingObserverObject.get() : nullptr;
    current->observer->SetObjectToSet(visual ? visual->transform() : nullptr);
}

void ActionAnimatorMultiLinearMultiActionObject::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    if (!freeToStartAnimation) return;  // another object owns the network
    if (multiActionObjectActive) {
        // An object without a record is ignored: owning the network for it would lock it for good.
        const int index = findActionObject(from);
        if (index < 0) return;
        SetAnimatedActionObject(from);
        currentMulObject = index;
        // Both values are copied: the release below can raise events, and a listener that grows
        // mulLinearObjects would leave a reference into it dangling.
        const std::string lastLine = mulLinearObjects[static_cast<std::size_t>(index)].lastLine;
        const float lastPhase = mulLinearObjects[static_cast<std::size_t>(index)].lastPhase;
        // Releases the line of the previous object, testing its release triggers where it stands.
        if (ActionAnimatorTriggerMovableLinear* previous = CurrentLinear()) previous->FinishingActionAnimation(from);
        // From here CurrentLinear() means the remembered line, so the previous one has to be
        // released before this call.
        SetCurrentLineByLineID(lastLine);
        if (observingActionObject) AttachObserver(CurrentLinear());
        // Turns the phase back into a distance: phase 0.25 on a line of total distance 8 gives 2.
        if (ActionAnimatorTriggerMovableLinear* linear = CurrentLinear()) linear->SetCurrentDistance(lastPhase * linear->TotalDistance());
    } else {
        SetAnimatedActionObject(from);
    }
    ActionAnimatorMultiLinear::InitActionAnimation(firstPointOnInputPlane, from);
    // Cleared only after the base call, so onSetNextAnimator ignores a line change made while the
    // grab is still being set up.
    freeToStartAnimation = false;
}

void ActionAnimatorMultiLinearMultiActionObject::onSetNextAnimator(ActionAnimatorTriggerMovableLinear* last,
                                                                   ActionAnimatorTriggerMovableLinear* next) {
    if (freeToStartAnimation) return;
    ActionAnimatorMultiLinear::onSetNextAnimator(last, next);
    if (multiActionObjectActive && observingActionObject) {
        DetachObserver();
        AttachObserver(next);
    }
}

void ActionAnimatorMultiLinearMultiActionObject::StoreCurrentObject() {
    const MultiLinerarLineInGameDesc* line = CurrentLine();
    MutliLinearActionObject* record = CurrentMulObject();
    if (!record || !line) return;
    // A line without an animator has no phase to read, so its object is remembered at 0.
    record->lastPhase = line->linearAnimator ? line->linearAnimator->CurrentPhase() : 0.0f;
    record->lastLine = line->uniqueID;
}

void ActionAnimatorMultiLinearMultiActionObject::FinishingActionAnimation(ActionObject* from) {
    if (freeToStartAnimation) return;
    SetAnimatedActionObject(from);
    ActionAnimatorMultiLinear::FinishingActionAnimation(from);
    ActionAnimatorTriggerMovableLinear* linear = CurrentLinear();
    if (multiActionObjectActive) {
        StoreCurrentObject();
        if (linear) linear->SetSpeedOfActionObject(0.0f);  // no glide
    }
    if (storeDataOnAnimatorStop) {
        bool inFinish = false;
        // The network stays locked while the object still moves or has a snap position to reach;
        // the stop event frees it later. A snap already reached sets inFinish and does not hold
        // the lock.
        const bool onWayToSnap = linear && linear->IsAboveSnappingPosition(inFinish) && !inFinish;
        if (!(linear && linear->ActionObjectMoving()) && !onWayToSnap) freeToStartAnimation = true;
    } else {
        freeToStartAnimation = true;
        if (observingActionObject) DetachObserver();
    }
}

void ActionAnimatorMultiLinearMultiActionObject::LinearAnimator_ObjectStoppedMovingEvent(ActionAnimatorTriggerBase* animatorLinear) {
    // A stop while the finger still holds the object is only passed on. Unlocking here would let
    // another object take the network in the middle of a drag.
    if (!InInputManagerInfluence()) {
        StoreCurrentObject();  // nothing to store before a first grab
        freeToStartAnimation = true;
        if (observingActionObject) DetachObserver();
    }
    // Raised last, so after a release listeners already find the record stored and the network
    // free, and can start the next grab.
    ObjectStoppedMovingEvent.Raise(animatorLinear);
}

}  // namespace game
