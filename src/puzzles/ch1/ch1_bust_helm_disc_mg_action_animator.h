#pragma once
// Chapter 1, the bust-helm disc: a turning disc with one radial slot. Turned until the slot faces a rim
// slot, an object slides along the slot from that rim slot into the disc or back out; the disc carries
// one object at most. Solved when every rim slot holds its correct object.

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/action_object.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

struct CH1_BustHelmDisc_MG_SlotDesc {
    std::shared_ptr<PhaseInfo> DiscPhaseInfo;  // disc phases at which the radial slot faces this slot
    engine::Ref<ActionObject> ActionObjectInSlot;
    engine::Ref<ActionObject> ActionObjectCorrect;  // null: the slot must stay empty
};

class CH1_BustHelmDisc_MG_ActionAnimator : public Base_MG_ActionAnimator {
public:
    ActionAnimatorTriggerMovableAngular* DiscAnimator() const { return _discAnimator.get(); }
    void SetDiscAnimator(ActionAnimatorTriggerMovableAngular* animator) { _discAnimator = animator; }
    // Phase 0 at the disc's centre, 1 at the rim.
    ActionAnimatorTriggerMovableLinear* DiscSlotAnimator() const { return _discSlotAnimator.get(); }
    void SetDiscSlotAnimator(ActionAnimatorTriggerMovableLinear* animator) { _discSlotAnimator = animator; }
    const std::shared_ptr<PhaseInfo>& DiscSlotTriggerStartPhase() const { return _discSlotTriggerStartPhase; }
    void SetDiscSlotTriggerStartPhase(std::shared_ptr<PhaseInfo> phase) { _discSlotTriggerStartPhase = std::move(phase); }
    const std::shared_ptr<PhaseInfo>& DiscSlotTriggerEndPhase() const { return _discSlotTriggerEndPhase; }
    void SetDiscSlotTriggerEndPhase(std::shared_ptr<PhaseInfo> phase) { _discSlotTriggerEndPhase = std::move(phase); }
    ActionObject* DiscActionObject() const { return _discActionObject.get(); }
    void SetDiscActionObject(ActionObject* object) { _discActionObject = object; }
    std::vector<CH1_BustHelmDisc_MG_SlotDesc>& OutskirtSlots() { return _outskirtSlots; }
    void SetOutskirtSlots(std::vector<CH1_BustHelmDisc_MG_SlotDesc> slots) { _outskirtSlots = std::move(slots); }
    ActionObject* ActionObjectInDiscSlot() const { return _actionObjectInDiscSlot.get(); }
    void SetActionObjectInDiscSlot(ActionObject* object) { _actionObjectInDiscSlot = object; }
    engine::Transform* DiscRoot() const { return _discRoot.get(); }
    void SetDiscRoot(engine::Transform* t) { _discRoot = t; }
    engine::Transform* TilesRoot() const { return _tilesRoot.get(); }
    void SetTilesRoot(engine::Transform* t) { _tilesRoot = t; }

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;

protected:
    void Start() override;
    void OnDestroy() override;
    bool IsMGFinished() override;

private:
    // The first rim slot the radial slot faces, or null while the disc stands between slots.
    CH1_BustHelmDisc_MG_SlotDesc* FacingSlot();
    bool MayBeSlid(const ActionObject* object);
    void DiscSlotLinearAnimator_OrdinaryTriggerEvent(ActionAnimatorTriggerBase* animator);
    void PutIntoDisc();
    void PutIntoSlot();

    engine::Ref<ActionAnimatorTriggerMovableAngular> _discAnimator;
    engine::Ref<ActionAnimatorTriggerMovableLinear> _discSlotAnimator;
    std::shared_ptr<PhaseInfo> _discSlotTriggerStartPhase;
    std::shared_ptr<PhaseInfo> _discSlotTriggerEndPhase;
    engine::Ref<ActionObject> _discActionObject;
    std::vector<CH1_BustHelmDisc_MG_SlotDesc> _outskirtSlots;
    engine::Ref<ActionObject> _actionObjectInDiscSlot;
    engine::Ref<engine::Transform> _discRoot;
    engine::Ref<engine::Transform> _tilesRoot;
    // Which sub-animator took the current grab: only that one is fed the drag.
    bool _discTookGrab = false;
    bool _slideTookGrab = false;
    engine::Subscription _slideTriggered;
};

}  // namespace game
