/*
 * Keeps a record of which shapes and which small lock stand at each door position. A grab selects
 * the animator of the grabbed object and forwards the drag to it; the release starts
 * ActiveWaitToEndMovement, which holds all colliders off until the turn has settled, then updates
 * colliders, records and parents, and finally tests for the end. The door records stay bound to
 * their positions, while animators and outside shapes pass between them when the base turns. Grabs
 * made while finishMovement is false are not forwarded.
 */
#include "puzzles/ch4/ch4_door_circle_lock_puzzle_mini_game_action_animator.h"

#include <algorithm>
#include <utility>

namespace game {

void Ch4_DoorLock::Arrange(Shapes inside, Shapes outside, engine::Transform* insideObject, engine::Transform* outsideObject) {
    shapeInside = inside;
    shapeOutside = outside;
    objectInside = insideObject;
    objectOutside = outsideObject;
}

// Object and shape value are swapped together, so what is seen at the position and what
// IsMGFinished reads stay in step.
void Ch4_DoorLock::invertShapes() {
    std::swap(objectInside, objectOutside);
    std::swap(shapeInside, shapeOutside);
}

// If this record holds a, doorlock b and doorlock1 c, they end with c, a and b. The phase lists
// are not rotated; they belong to the position, as the inside shapes do.
void Ch4_DoorLock::linearShiftToTheRight(Ch4_DoorLock& doorlock, Ch4_DoorLock& doorlock1) {
    auto rotate = [&](auto member) {
        auto mine = std::move(this->*member);
        this->*member = std::move(doorlock1.*member);
        doorlock1.*member = std::move(doorlock.*member);
        doorlock.*member = std::move(mine);
    };
    rotate(&Ch4_DoorLock::objectOutside);
    rotate(&Ch4_DoorLock::shapeOutside);
    rotate(&Ch4_DoorLock::angularAnimator);
    rotate(&Ch4_DoorLock::lastUsedPhase);
}

void Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::Awake() {
    Base_MG_ActionAnimator::Awake();
    // A missing object or collider leaves a null entry, which every later use tests for.
    auto colliderOf = [](const ActionObject* object) { return object ? object->ActionObjectCollider() : nullptr; };
    LDLock = colliderOf(actionObjectLDLock.get());
    RDLock = colliderOf(actionObjectRDLock.get());
    UDLock = colliderOf(actionObjectUDLock.get());
    DLBase = colliderOf(actionObjectBase.get());
}

// False for a missing animator and for an empty list, so incomplete data keeps the dependent
// colliders off.
bool Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::checkPhases(const ActionAnimatorTriggerMovableAngular* animator,
                                                                 const Ch4_BaseMovingMechanism::PhaseList& listPhases) {
    if (!animator) return false;
    const float phase = animator->CurrentPhase();
    return std::any_of(listPhases.begin(), listPhases.end(),
                       [phase](const std::shared_ptr<PhaseInfo>& range) { return PhaseInfo::IsInPhaseRange(range.get(), phase); });
}

bool Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::checkLockAnimator() const {
    // The null test is needed: without it, a null current animator would equal an unset lock
    // animator.
    const ActionAnimatorTriggerMovableAngular* a = currentAnnimator.get();
    return a && (a == angularAnimatorLDLock.get() || a == angularAnimatorUDLock.get() || a == angularAnimatorRDLock.get());
}

ActionObject* Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::getActionObjectByAngularAnimator(
    const ActionAnimatorTriggerMovableAngular* animator) const {
    if (!animator) return nullptr;
    if (animator == angularAnimatorLDLock.get()) return actionObjectLDLock.get();
    if (animator == angularAnimatorRDLock.get()) return actionObjectRDLock.get();
    if (animator == angularAnimatorUDLock.get()) return actionObjectUDLock.get();
    return nullptr;
}

// Searches by animator and not by the grabbed object's name, because a base turn moves the
// animators between the records. Without a match the previous record stays current.
void Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::setCurrentChangeLock() {
    for (Ch4_BaseMovingMechanism* record : {static_cast<Ch4_BaseMovingMechanism*>(&doorLDLock), static_cast<Ch4_BaseMovingMechanism*>(&doorRDLock),
                                            static_cast<Ch4_BaseMovingMechanism*>(&doorUDLock), &baseLock}) {
        if (record->AngularAnimator() && record->AngularAnimator() == currentAnnimator.get()) {
            currentChangeLock = record;
            return;
        }
    }
}

// Finds the position reached and stores it, so a repeated call for the same rest returns false. A
// mechanism that is in no range, or only in that of its last position, also gives false, and the
// shapes stay as they are. For example, last Y and now in the X range gives Left, last C and now
// in the X range gives Right.
bool Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::checkCorrectEndPhase(Direction& direction) {
    using Phase = Ch4_BaseMovingMechanism::Phase;
    direction = Direction::Unknown;
    Ch4_BaseMovingMechanism* record = currentChangeLock;
    if (!record) return false;
    const ActionAnimatorTriggerMovableAngular* animator = record->AngularAnimator();
    const Phase last = record->LastUsedPhase();
    // X to Y, Y to C and C to X are Right; a range that shows the last position passes to the next test.
    if (checkPhases(animator, record->PhasesX()) && last != Phase::X) {
        direction = last == Phase::Y ? Direction::Left : Direction::Right;
        record->SetLastUsedPhase(Phase::X);
        return true;
    }
    if (checkPhases(animator, record->PhasesY()) && last != Phase::Y) {
        direction = last == Phase::X ? Direction::Right : Direction::Left;
        record->SetLastUsedPhase(Phase::Y);
        return true;
    }
    if (checkPhases(animator, record->PhasesC()) && last != Phase::C) {
        direction = last == Phase::X ? Direction::Left : Direction::Right;
        record->SetLastUsedPhase(Phase::C);
        return true;
    }
    return false;
}

// The small locks depend on the base's phase alone, so this acts only after a base turn; isInit
// skips that test on entry, when nothing has turned yet.
void Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::controlLockColliders(bool isInit) {
    if (!isInit && (!currentAnnimator || currentAnnimator.get() != angularAnimatorDLBase.get())) return;
    const bool enabled = checkPhases(angularAnimatorDLBase.get(), basePhases);
    for (engine::Collider* collider : {LDLock.get(), RDLock.get(), UDLock.get()})
        if (collider) collider->SetEnabled(enabled);
}

void Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::controlBaseCollider(bool isInit) {
    if (!isInit && !checkLockAnimator()) return;
    // One lock outside its phases is enough to keep the base untouchable.
    const bool enabled = checkPhases(angularAnimatorLDLock.get(), lockPhases) && checkPhases(angularAnimatorUDLock.get(), lockPhases) &&
                         checkPhases(angularAnimatorRDLock.get(), lockPhases);
    if (DLBase) DLBase->SetEnabled(enabled);
}

// Parks the inside shapes under the door-fixed parent, so that a later base turn does not carry
// them along.
void Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::setTempParentBase(bool isInit) {
    if (!isInit && !checkLockAnimator()) return;
    for (const Ch4_DoorLock* record : {&doorLDLock, &doorUDLock, &doorRDLock})
        if (engine::Transform* inside = record->ObjectInside()) inside->SetParent(tempBaseTransform.get(), true);
}

// Acts only on the grab of a small lock; when the base is grabbed, the inside shapes stay with the
// door. The lock is looked up through the record's animator, since after a base turn the lock at a
// position may be one that started elsewhere.
void Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::setBackTempParentBase() {
    if (!checkLockAnimator()) return;
    // The inside shapes turn with the small lock that stands at their position.
    for (const Ch4_DoorLock* record : {&doorLDLock, &doorUDLock, &doorRDLock}) {
        engine::Transform* inside = record->ObjectInside();
        const ActionObject* lock = getActionObjectByAngularAnimator(record->AngularAnimator());
        if (inside && lock) inside->SetParent(lock->transform(), true);
    }
}

// The test against baseLock protects the static_cast: it is the one record that is not a
// Ch4_DoorLock.
void Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::changeShapes() {
    Direction direction = Direction::Unknown;
    if (checkLockAnimator()) {
        // The position where the turned lock stands exchanges its shapes; the direction plays no part.
        if (checkCorrectEndPhase(direction) && currentChangeLock && currentChangeLock != &baseLock)
            static_cast<Ch4_DoorLock*>(currentChangeLock)->invertShapes();
    } else if (currentAnnimator && currentAnnimator.get() == angularAnimatorDLBase.get()) {
        if (checkCorrectEndPhase(direction)) changeShapesByDirection(direction);
    }
}

// Right hands the outside parts from LD to UD, from UD to RD and from RD to LD; Left runs the
// other way round. Unknown changes nothing.
void Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::changeShapesByDirection(Direction direction) {
    if (direction == Direction::Right) doorUDLock.linearShiftToTheRight(doorRDLock, doorLDLock);
    else if (direction == Direction::Left) doorUDLock.linearShiftToTheRight(doorLDLock, doorRDLock);
}

bool Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::checkFinishMovementCurrentAnnimator() const {
    // A missing animator counts as settled, and so does any speed not above zero, NaN included, so
    // neither can keep the waiting loop running.
    return !currentAnnimator || !(currentAnnimator->AngularSpeedOfActionObject() > 0.0f);
}

void Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::deactivateColliders() {
    for (engine::Collider* collider : {LDLock.get(), RDLock.get(), UDLock.get(), DLBase.get()})
        if (collider) collider->SetEnabled(false);
}

void Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::setBackupColliders() {
    BackupLDLock = LDLock && LDLock->enabled();
    BackupRDLock = RDLock && RDLock->enabled();
    BackupUDLock = UDLock && UDLock->enabled();
    BackupDLBase = DLBase && DLBase->enabled();
}

void Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::getBackupColliders() {
    if (LDLock) LDLock->SetEnabled(BackupLDLock);
    if (RDLock) RDLock->SetEnabled(BackupRDLock);
    if (UDLock) UDLock->SetEnabled(BackupUDLock);
    if (DLBase) DLBase->SetEnabled(BackupDLBase);
}

void Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::MinigameEnter() {
    Base_MG_ActionAnimator::MinigameEnter();
    controlLockColliders(true);
    controlBaseCollider(true);
    setTempParentBase(true);
}

void Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::MinigameExit() {
    Base_MG_ActionAnimator::MinigameExit();
    deactivateColliders();
}

void Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    // Cleared before the early returns, so a refused grab cannot inherit the permission of the one
    // before.
    grabForwarded = false;
    if (!finishMovement || !from) return;  // a turn is still settling
    ActionAnimatorTriggerMovableAngular* paired = nullptr;
    if (from == actionObjectBase.get()) paired = angularAnimatorDLBase.get();
    else if (from == actionObjectLDLock.get()) paired = angularAnimatorLDLock.get();
    else if (from == actionObjectRDLock.get()) paired = angularAnimatorRDLock.get();
    else if (from == actionObjectUDLock.get()) paired = angularAnimatorUDLock.get();
    // Another object keeps the previous animator but moves nothing: its drag is never forwarded.
    if (!paired) return;
    // The order matters: both calls below read currentAnnimator, and the inside shapes must hang
    // on their locks before the turn begins.
    currentAnnimator = paired;
    setBackTempParentBase();
    setCurrentChangeLock();
    paired->InitActionAnimation(firstPointOnInputPlane, from);
    grabForwarded = true;
}

void Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    Base_MG_ActionAnimator::UpdateActionAnimation(newInputPlanePoint, from);
    if (finishMovement && grabForwarded && currentAnnimator) currentAnnimator->UpdateActionAnimation(newInputPlanePoint, from);
}

void Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::FinishingActionAnimation(ActionObject* from) {
    SetAnimatedActionObject(nullptr);
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    // The flag is copied and cleared first, so one grab can be finished only once, whichever way
    // this method returns.
    const bool forwarded = grabForwarded;
    grabForwarded = false;
    if (!finishMovement || !forwarded || !currentAnnimator) return;
    currentAnnimator->FinishingActionAnimation(from);
    currentAnnimator->AnimatorUpdate();
    StartRoutine(ActiveWaitToEndMovement());
}

engine::Routine Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::ActiveWaitToEndMovement() {
    finishMovement = false;
    setBackupColliders();
    deactivateColliders();
    // Settles at least until the end of the release frame.
    do {
        finishMovement = checkFinishMovementCurrentAnnimator();
        co_await engine::WaitForEndOfFrame();
    } while (!finishMovement);
    // The restore must come before the two control calls, because each of them acts only after its
    // own kind of turn. After a small lock's turn, for instance, the lock colliders come from the
    // backup and only the base collider is worked out anew.
    getBackupColliders();
    controlLockColliders(false);
    controlBaseCollider(false);
    // The shapes are exchanged before the parents are set, since the exchange decides which object
    // is now the inside one and must be parked. The end test comes last because it reads the
    // exchanged shapes.
    changeShapes();
    setTempParentBase(false);
    CheckEndMG();
}

// Only the inside shapes count; the outside shapes and the phases of locks and base play no part.
bool Ch4_DoorCircleLockPuzzleMiniGameActionAnimator::IsMGFinished() {
    return doorLDLock.ShapeInside() == Ch4_DoorLock::Shapes::SquareWithLines && doorRDLock.ShapeInside() == Ch4_DoorLock::Shapes::Circle &&
           doorUDLock.ShapeInside() == Ch4_DoorLock::Shapes::Hexagon;
}

}  // namespace game
