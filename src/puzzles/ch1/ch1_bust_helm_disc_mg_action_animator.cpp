/*
 * Passes a grab to one of two sub-animators, the turning disc or the slide along its radial slot,
 * and keeps the record of which object lies where. The grab sets a flag, and later moves and the
 * release are routed by that flag. The slide's trigger event then updates the record: its phase
 * tells whether the object ended in the disc or in the faced rim slot. The end of the puzzle is
 * checked when an object goes into a rim slot.
 */
#include "puzzles/ch1/ch1_bust_helm_disc_mg_action_animator.h"

#include <algorithm>

#include "foundation/logging.h"

namespace game {

void CH1_BustHelmDisc_MG_ActionAnimator::Start() {
    // The inherited first frame is left out: the minigame moves nothing of its own.
    if (!_discAnimator) Logging::LogError("CH1_BustHelmDisc_MG_ActionAnimator DiscAngularAnimator is null!");
    // Without the slide there is no event to subscribe to, so Start ends here; a missing disc is
    // logged but does not stop the subscription.
    if (!_discSlotAnimator) {
        Logging::LogError("CH1_BustHelmDisc_MG_ActionAnimator DiscSlotLinearAnimator is null!");
        return;
    }
    _slideTriggered = _discSlotAnimator->OrdinaryTriggerEvent.Subscribe(
        [this](ActionAnimatorTriggerBase* animator) { DiscSlotLinearAnimator_OrdinaryTriggerEvent(animator); });
}

void CH1_BustHelmDisc_MG_ActionAnimator::OnDestroy() {
    _slideTriggered.Reset();  // the slide may still be released before this component is freed
    Base_MG_ActionAnimator::OnDestroy();
}

CH1_BustHelmDisc_MG_SlotDesc* CH1_BustHelmDisc_MG_ActionAnimator::FacingSlot() {
    if (!_discAnimator) return nullptr;
    const float phase = _discAnimator->CurrentPhase();
    // List order decides if phase ranges overlap. The returned pointer leads into _outskirtSlots,
    // so it must not be kept across a change of that vector.
    for (CH1_BustHelmDisc_MG_SlotDesc& slot : _outskirtSlots)
        if (PhaseInfo::IsInPhaseRange(slot.DiscPhaseInfo.get(), phase)) return &slot;
    return nullptr;
}

// The disc has to be at rest, the object has to lie in the faced rim slot or in the disc, and the
// other place has to be empty: with both full there is no room to slide into.
bool CH1_BustHelmDisc_MG_ActionAnimator::MayBeSlid(const ActionObject* object) {
    if (!object || !_discAnimator || !_discSlotAnimator || _discAnimator->ActionObjectMoving()) return false;
    const CH1_BustHelmDisc_MG_SlotDesc* slot = FacingSlot();
    if (!slot || (slot->ActionObjectInSlot && _actionObjectInDiscSlot)) return false;
    return object == slot->ActionObjectInSlot.get() || object == _actionObjectInDiscSlot.get();
}

void CH1_BustHelmDisc_MG_ActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    _discTookGrab = _slideTookGrab = false;
    if (!from) return;
    if (from == _discActionObject.get()) {
        // The disc may not turn while an object slides, just as MayBeSlid refuses a slide while
        // the disc moves; otherwise the faced slot could change in mid-slide.
        if (!_discAnimator || (_discSlotAnimator && _discSlotAnimator->ActionObjectMoving())) return;
        _discAnimator->InitActionAnimation(firstPointOnInputPlane, from);
        _discTookGrab = true;
        return;
    }
    if (!MayBeSlid(from)) return;
    ActionAnimatorTriggerMovableLinear* slide = _discSlotAnimator.get();
    // The slide starts at the end where the object lies: the disc's centre or the rim.
    slide->SetInitPhase(from == _actionObjectInDiscSlot.get() ? 0.0f : 1.0f);
    // One slide animator serves all the objects, so it is given the start phase and the object
    // before it is initialised and takes the grab.
    slide->SetAnimatedActionObject(from);
    slide->SetInitObjectPositionOnStartUp(true);
    slide->InitActionAnimator();
    slide->InitActionAnimation(firstPointOnInputPlane, from);
    _slideTookGrab = true;
}

// MayBeSlid is asked again for each slide move, while a disc move needs just the flag set at the
// grab.
void CH1_BustHelmDisc_MG_ActionAnimator::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    if (!from) return;
    if (from == _discActionObject.get()) {
        if (_discTookGrab && _discAnimator) _discAnimator->UpdateActionAnimation(newInputPlanePoint, from);
    } else if (_slideTookGrab && _discSlotAnimator && from == _discSlotAnimator->AnimatedActionObject() && MayBeSlid(from)) {
        _discSlotAnimator->UpdateActionAnimation(newInputPlanePoint, from);
    }
}

void CH1_BustHelmDisc_MG_ActionAnimator::FinishingActionAnimation(ActionObject* from) {
    if (!from) return;
    if (from == _discActionObject.get()) {
        if (_discTookGrab && _discAnimator) _discAnimator->FinishingActionAnimation(from);
        _discTookGrab = false;
    } else if (_slideTookGrab && _discSlotAnimator && from == _discSlotAnimator->AnimatedActionObject()) {
        // A slide that took the grab is always let go, so it is never left held; the drops below
        // still ask for a facing slot.
        _slideTookGrab = false;
        _discSlotAnimator->FinishingActionAnimation(from);
    }
}

void CH1_BustHelmDisc_MG_ActionAnimator::DiscSlotLinearAnimator_OrdinaryTriggerEvent(ActionAnimatorTriggerBase*) {
    if (!_discSlotAnimator) return;
    const float phase = _discSlotAnimator->CurrentPhase();
    if (PhaseInfo::IsInPhaseRange(_discSlotTriggerStartPhase.get(), phase))
        PutIntoDisc();
    else if (PhaseInfo::IsInPhaseRange(_discSlotTriggerEndPhase.get(), phase))
        PutIntoSlot();
}

// An object that comes back to the centre it started from finds the faced slot empty, and the
// record stays as it was.
void CH1_BustHelmDisc_MG_ActionAnimator::PutIntoDisc() {
    CH1_BustHelmDisc_MG_SlotDesc* slot = FacingSlot();
    if (!slot || !slot->ActionObjectInSlot) return;
    _actionObjectInDiscSlot = slot->ActionObjectInSlot;
    slot->ActionObjectInSlot.reset();
    _actionObjectInDiscSlot->transform()->SetParent(_discRoot.get(), true);
}

// An object let go at the rim it came from was not recorded in the disc, so nothing changes and
// the end is not checked.
void CH1_BustHelmDisc_MG_ActionAnimator::PutIntoSlot() {
    CH1_BustHelmDisc_MG_SlotDesc* slot = FacingSlot();
    if (!_actionObjectInDiscSlot || !slot) return;
    slot->ActionObjectInSlot = _actionObjectInDiscSlot;
    _actionObjectInDiscSlot.reset();
    slot->ActionObjectInSlot->transform()->SetParent(_tilesRoot.get(), true);
    CheckEndMG();
}

// An empty slot with no correct object compares null with null and counts as right; an object
// lying in such a slot holds the end back.
bool CH1_BustHelmDisc_MG_ActionAnimator::IsMGFinished() {
    return std::all_of(_outskirtSlots.begin(), _outskirtSlots.end(), [](const CH1_BustHelmDisc_MG_SlotDesc& slot) {
        return slot.ActionObjectInSlot.get() == slot.ActionObjectCorrect.get();
    });
}

}  // namespace game
