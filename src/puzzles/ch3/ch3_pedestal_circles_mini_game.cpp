/*
 * Couples four small locks with a main lock that carries them round in quarter turns. When the
 * small locks all rest in the unlock phase, the main lock's collider is enabled; a trigger from
 * one of them disables it again. Grabbing the main lock hangs the small locks on tmpTransform and
 * turns their colliders off. The end of its snap puts them on the seats they have reached, turns
 * the colliders on and checks for the end of the game.
 */
#include "puzzles/ch3/ch3_pedestal_circles_mini_game.h"

#include <algorithm>

#include "engine/game_object.h"
#include "objects/action_object.h"
#include "objects/action_object_collider_reference.h"

namespace game {

void CH3_Pedestal_Circles_MiniGame::SetSeats(Lock leftTopLock, Lock rightTopLock, Lock leftBottomLock, Lock rightBottomLock) {
    leftTop = std::move(leftTopLock);
    rightTop = std::move(rightTopLock);
    leftBottom = std::move(leftBottomLock);
    rightBottom = std::move(rightBottomLock);
}

void CH3_Pedestal_Circles_MiniGame::SetQuarterPhases(std::shared_ptr<PhaseInfo> at0, std::shared_ptr<PhaseInfo> at90,
                                                     std::shared_ptr<PhaseInfo> at180, std::shared_ptr<PhaseInfo> at270,
                                                     std::shared_ptr<PhaseInfo> at360) {
    phaseInfo0 = std::move(at0);
    phaseInfo90 = std::move(at90);
    phaseInfo180 = std::move(at180);
    phaseInfo270 = std::move(at270);
    phaseInfo360 = std::move(at360);
}

void CH3_Pedestal_Circles_MiniGame::Awake() {
    Base_MG_ActionAnimator::Awake();
    for (const auto& lock : locks) {
        if (!lock) continue;
        // A snap that the user cuts short is ignored, since the phase is only worth testing once
        // the lock has come to rest.
        _subscriptions.Add(lock->AnimatorSnapEnd.Subscribe([this](auto*, bool stoppedByUser) {
            if (!stoppedByUser) SmallLockSnapEnd();
        }));
        // The main lock stays shut from this trigger until SmallLockSnapEnd finds the whole set
        // unlocked again.
        _subscriptions.Add(lock->ImmediateTriggerEvent.Subscribe([this](ActionAnimatorTriggerBase*) { EnableMainLock(false); }));
    }
    if (ActionAnimatorTriggerMovableAngular* main = mainLock.get()) {
        _subscriptions.Add(main->AnimatorSnapEnd.Subscribe([this](auto*, bool stoppedByUser) {
            if (!stoppedByUser) MainLockSnapEnd();
        }));
    }
}

void CH3_Pedestal_Circles_MiniGame::OnDestroy() {
    _subscriptions.Clear();  // the locks may outlive this component
    Base_MG_ActionAnimator::OnDestroy();
}

void CH3_Pedestal_Circles_MiniGame::EnableMainLock(bool enabled) {
    ActionObject* object = mainLock ? mainLock->AnimatedActionObject() : nullptr;
    if (engine::Collider* collider = object ? object->ActionObjectCollider() : nullptr) collider->SetEnabled(enabled);
}

void CH3_Pedestal_Circles_MiniGame::EnableSmallLocks(bool enabled) {
    for (const auto& collider : collidersLocks)
        if (collider) collider->SetEnabled(enabled);
}

void CH3_Pedestal_Circles_MiniGame::SmallLockSnapEnd() {
    // Awake skips an empty entry, but here it counts as locked, so a single one keeps the main
    // lock from being enabled.
    const bool allUnlocked = std::all_of(locks.begin(), locks.end(), [this](const auto& lock) {
        return lock && PhaseInfo::IsInPhaseRange(unlockMainLockPhase.get(), lock->CurrentPhase());
    });
    if (allUnlocked) EnableMainLock(true);
}

void CH3_Pedestal_Circles_MiniGame::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    // Grabs of other objects, the small locks included, go no further than the base class.
    if (!from || !mainLock || from != mainLock->AnimatedActionObject()) return;
    // The small locks ride with the main lock while it turns.
    for (const Lock* lock : {&leftTop, &rightTop, &leftBottom, &rightBottom})
        if (lock->tLock) lock->tLock->SetParent(tmpTransform.get(), true);
    // Stays off until MainLockSnapEnd; a snap interrupted by the user does not get there, so the
    // small locks remain blocked until a later snap completes.
    EnableSmallLocks(false);
}

// The first argument supplies the transform to move, the second only the parent to move it to:
// Seat(leftTop, leftBottom) hangs leftTop's lock under leftBottom's parent. The Lock records
// themselves do not change, which is why the seats can be counted from the start position each
// time.
void CH3_Pedestal_Circles_MiniGame::Seat(const Lock& lock, const Lock& seat) {
    engine::Transform* t = lock.tLock.get();
    engine::Transform* place = seat.parent.get();
    if (!t || !place) return;
    t->SetParent(place, true);
    // Without this the lock's reference would still name the action object of the seat it left.
    if (auto* reference = t->gameObject()->GetComponent<ActionObjectColliderReference>())
        reference->SetActionObjectReference(place->gameObject()->GetComponent<ActionObject>());
}

// The seats are counted from the 0-degree seats, so the main lock's phase alone decides.
void CH3_Pedestal_Circles_MiniGame::MainLockSnapEnd() {
    const float phase = mainLock ? mainLock->CurrentPhase() : 0.0f;
    auto holds = [phase](const std::shared_ptr<PhaseInfo>& range) { return PhaseInfo::IsInPhaseRange(range.get(), phase); };
    // A full turn ends where it began, so both ends of the phase share one seating.
    if (holds(phaseInfo0) || holds(phaseInfo360)) {
        Seat(leftTop, leftTop), Seat(rightTop, rightTop), Seat(leftBottom, leftBottom), Seat(rightBottom, rightBottom);
    } else if (holds(phaseInfo90)) {
        // One step round the ring leftTop, leftBottom, rightBottom, rightTop and back to leftTop.
        // The 180 branch takes two steps, so leftTop lands on rightBottom, and the 270 branch
        // three, so it lands on rightTop.
        Seat(leftTop, leftBottom), Seat(rightTop, leftTop), Seat(leftBottom, rightBottom), Seat(rightBottom, rightTop);
    } else if (holds(phaseInfo180)) {
        Seat(leftTop, rightBottom), Seat(rightTop, leftBottom), Seat(leftBottom, rightTop), Seat(rightBottom, leftTop);
    } else if (holds(phaseInfo270)) {
        Seat(leftTop, rightTop), Seat(rightTop, rightBottom), Seat(leftBottom, leftTop), Seat(rightBottom, leftBottom);
    }
    // Also reached when no quarter range holds the phase; the locks then keep their present parent
    // but can be grabbed again.
    EnableSmallLocks(true);
    CheckEndMG();
}

bool CH3_Pedestal_Circles_MiniGame::IsMGFinished() {
    // Only the half turn of the main lock counts; the small locks' own phases are not asked here.
    return mainLock && PhaseInfo::IsInPhaseRange(phaseInfo180.get(), mainLock->CurrentPhase());
}

}  // namespace game
