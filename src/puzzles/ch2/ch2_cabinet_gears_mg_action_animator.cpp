/*
 * Runs each ring as a small two-state machine, spinning or waiting, with InWaitingState as the
 * switch. A grab stops the ring and starts its count, and Update adds frame time until the ring is
 * set off again. A grab that leaves its ring correct also books an end check, which Update makes
 * in a later frame.
 */
#include "puzzles/ch2/ch2_cabinet_gears_mg_action_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/reflection/class_binder.h"
#include "engine/time.h"
#include "foundation/helper_functions.h"
#include "player/input/input_action_manager.h"

namespace game {

namespace {
const engine::ClassRegistration<CH2_CabinetGears_MG_ActionAnimator, engine::Script> cabinetGearsReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_InitAllRings"), &CH2_CabinetGears_MG_ActionAnimator::REFLNODE_InitAllRings);
});
}  // namespace

void CH2_CabinetGears_MG_RingDesc::SetAnimatorSpeedAndDirection(float speed, float direction) {
    if (ActionAnimatorTriggerMovableAngular* animator = RingAngularAnimator.get()) animator->SetSpeedAndDirection(speed, direction);
}

void CH2_CabinetGears_MG_RingDesc::SetToMotion() {
    ElapsedTime = 0.0f;
    InWaitingState = false;
    if (ActionAnimatorTriggerMovableAngular* animator = RingAngularAnimator.get()) {
        // The snaps go before the ring moves, so they cannot catch it while it spins. The present
        // phase becomes the initial one before SpecialInit, which keeps the ring from jumping back
        // to an older start.
        animator->Snaps().clear();
        animator->SetInitPhase(animator->CurrentPhase());
        animator->SpecialInit();
    }
    // Size and sign are passed separately: -60 becomes speed 60 with a negative direction.
    SetAnimatorSpeedAndDirection(std::fabs(SpeedAndDirection), static_cast<float>(HelperFunctions::MySign(SpeedAndDirection)));
}

void CH2_CabinetGears_MG_RingDesc::StartWaiting() {
    // Tapping a ring that already waits starts its count again from zero.
    ElapsedTime = 0.0f;
    InWaitingState = true;
    if (ActionAnimatorTriggerMovableAngular* animator = RingAngularAnimator.get()) animator->SetSnaps(RingCorrectPositions);
}

bool CH2_CabinetGears_MG_RingDesc::IsInCorrectPosition() const {
    const ActionAnimatorTriggerMovableAngular* animator = RingAngularAnimator.get();
    // A spinning ring that merely passes through a correct range does not count.
    if (!InWaitingState || !animator) return false;
    const float phase = animator->CurrentPhase();
    return std::any_of(RingCorrectPositions.begin(), RingCorrectPositions.end(),
                       [phase](const std::shared_ptr<PhaseInfo>& range) { return PhaseInfo::IsInPhaseRange(range.get(), phase); });
}

CH2_CabinetGears_MG_RingDesc* CH2_CabinetGears_MG_ActionAnimator::FindRingDescByActionObject(const ActionObject* object) {
    if (!object) return nullptr;
    for (CH2_CabinetGears_MG_RingDesc& ring : _ringDescriptors)
        if (ring.RingActionObject.get() == object) return &ring;
    return nullptr;
}

// Waiting rings keep their count: one left after 1 of its 2.5 seconds has 1.5 left on return.
void CH2_CabinetGears_MG_ActionAnimator::REFLNODE_InitAllRings() {
    for (CH2_CabinetGears_MG_RingDesc& ring : _ringDescriptors)
        if (!ring.InWaitingState) ring.SetToMotion();
}

void CH2_CabinetGears_MG_ActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    CH2_CabinetGears_MG_RingDesc* ring = FindRingDescByActionObject(from);
    if (!ring) return;
    ring->SetAnimatorSpeedAndDirection(0.0f, 0.0f);
    ring->StartWaiting();
    // Must follow StartWaiting, since a ring that is not waiting is never correct.
    if (ring->IsInCorrectPosition()) _endCheckAfterFrame = engine::Time::frameCount();
}

void CH2_CabinetGears_MG_ActionAnimator::Update() {
    Base_MG_ActionAnimator::Update();
    // A tap in frame 100 is checked in frame 101 at the earliest; -1 means nothing is booked. The
    // check precedes the countdown, so a ring whose time runs out in this frame still counts as
    // waiting.
    if (_endCheckAfterFrame >= 0 && engine::Time::frameCount() > _endCheckAfterFrame) {
        _endCheckAfterFrame = -1;
        CheckEndMG();
    }
    if (!CurrentlyInMinigame) return;
    const float dt = engine::Time::deltaTime();
    for (CH2_CabinetGears_MG_RingDesc& ring : _ringDescriptors) {
        if (!ring.InWaitingState) continue;
        ring.ElapsedTime += dt;
        if (ring.WaitingTime <= ring.ElapsedTime) ring.SetToMotion();
    }
}

// Success also cancels all current input, so this is no plain query to call at will. An empty ring
// list counts as finished.
bool CH2_CabinetGears_MG_ActionAnimator::IsMGFinished() {
    for (const CH2_CabinetGears_MG_RingDesc& ring : _ringDescriptors)
        if (!ring.IsInCorrectPosition()) return false;
    if (InputActionManager::InstanceExists()) InputActionManager::Instance()->CancelCurrentAll();
    return true;
}

void CH2_CabinetGears_MG_ActionAnimator::SetCollidersEnabled(bool enabled) {
    for (CH2_CabinetGears_MG_RingDesc& ring : _ringDescriptors)
        if (engine::Collider* collider = ring.RingActionObjectCollider.get()) collider->SetEnabled(enabled);
}

void CH2_CabinetGears_MG_ActionAnimator::MinigameEnter() {
    Base_MG_ActionAnimator::MinigameEnter();
    REFLNODE_InitAllRings();
    SetCollidersEnabled(true);
}

void CH2_CabinetGears_MG_ActionAnimator::MinigameExit() {
    Base_MG_ActionAnimator::MinigameExit();
    SetCollidersEnabled(false);  // the rings spin on; a waiting ring's count pauses
}

}  // namespace game
