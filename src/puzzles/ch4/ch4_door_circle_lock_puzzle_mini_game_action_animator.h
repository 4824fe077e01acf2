#pragma once
// Chapter 4, the door circle lock: a base disc carries three small locks at the positions LD, RD and
// UD. Each position holds an inside shape (it stays on the door) and an outside shape (carried by the
// small lock there). Turning a small lock to another of its three positions exchanges the two shapes
// of its position; turning the base by one position moves the small locks, with their outside
// shapes, one position on. Open when the inside shapes are SquareWithLines at LD, Circle at RD and
// Hexagon at UD. The small locks may be touched only while the base rests in one of its phases, the
// base only while all three locks rest in one of theirs.

#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

// A mechanism with three rest positions, and the animator that turns the mechanism now at its place.
class Ch4_BaseMovingMechanism {
public:
    enum class Phase { X = 0, Y = 1, C = 2 };
    using PhaseList = std::vector<std::shared_ptr<PhaseInfo>>;

    const PhaseList& PhasesX() const { return phasesX; }
    void SetPhasesX(PhaseList list) { phasesX = std::move(list); }
    const PhaseList& PhasesY() const { return phasesY; }
    void SetPhasesY(PhaseList list) { phasesY = std::move(list); }
    const PhaseList& PhasesC() const { return phasesC; }
    void SetPhasesC(PhaseList list) { phasesC = std::move(list); }
    // The position the mechanism was last registered in.
    Phase LastUsedPhase() const { return lastUsedPhase; }
    void SetLastUsedPhase(Phase phase) { lastUsedPhase = phase; }
    ActionAnimatorTriggerMovableAngular* AngularAnimator() const { return angularAnimator.get(); }
    void SetAngularAnimator(ActionAnimatorTriggerMovableAngular* animator) { angularAnimator = animator; }

protected:
    PhaseList phasesX;
    PhaseList phasesY;
    PhaseList phasesC;
    Phase lastUsedPhase = Phase::X;
    engine::Ref<ActionAnimatorTriggerMovableAngular> angularAnimator;
};

// One lock position on the door.
class Ch4_DoorLock : public Ch4_BaseMovingMechanism {
public:
    enum class Shapes { Square = 0, Triangle = 1, Circle = 2, Star = 3, SquareWithLines = 4, Hexagon = 5 };

    // The starting arrangement of the position.
    void Arrange(Shapes inside, Shapes outside, engine::Transform* insideObject, engine::Transform* outsideObject);

    Shapes ShapeInside() const { return shapeInside; }
    Shapes ShapeOutSide() const { return shapeOutside; }
    engine::Transform* ObjectInside() const { return objectInside.get(); }
    engine::Transform* ObjectOutSide() const { return objectOutside.get(); }

    // The two shapes of the position change places.
    void invertShapes();
    // Rotates the outside object and shape, the animator and the last position among the three
    // records: doorlock takes this record's, doorlock1 the old ones of doorlock, this record the old
    // ones of doorlock1. Inside shapes stay.
    void linearShiftToTheRight(Ch4_DoorLock& doorlock, Ch4_DoorLock& doorlock1);

private:
    Shapes shapeInside = Shapes::Square;
    Shapes shapeOutside = Shapes::Square;
    engine::Ref<engine::Transform> objectInside;
    engine::Ref<engine::Transform> objectOutside;
};

class Ch4_DoorCircleLockPuzzleMiniGameActionAnimator : public Base_MG_ActionAnimator {
public:
    enum class Direction { Left = 0, Right = 1, Unknown = 2 };

    // Scene data, set before the object wakes.
    engine::Ref<ActionAnimatorTriggerMovableAngular> angularAnimatorDLBase;
    engine::Ref<ActionAnimatorTriggerMovableAngular> angularAnimatorLDLock;
    engine::Ref<ActionAnimatorTriggerMovableAngular> angularAnimatorRDLock;
    engine::Ref<ActionAnimatorTriggerMovableAngular> angularAnimatorUDLock;
    engine::Ref<ActionObject> actionObjectBase;
    engine::Ref<ActionObject> actionObjectLDLock;
    engine::Ref<ActionObject> actionObjectRDLock;
    engine::Ref<ActionObject> actionObjectUDLock;
    Ch4_BaseMovingMechanism::PhaseList basePhases;  // base phases in which the small locks may be touched
    Ch4_BaseMovingMechanism::PhaseList lockPhases;  // lock phases in which the base may be touched
    Ch4_DoorLock doorLDLock;
    Ch4_DoorLock doorRDLock;
    Ch4_DoorLock doorUDLock;
    Ch4_BaseMovingMechanism baseLock;
    engine::Ref<engine::Transform> tempBaseTransform;  // door-fixed parent of the resting inside shapes

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void MinigameEnter() override;
    void MinigameExit() override;

    // False while a released turn settles.
    bool FinishMovement() const { return finishMovement; }

protected:
    void Awake() override;
    bool IsMGFinished() override;

private:
    void setCurrentChangeLock();
    bool checkCorrectEndPhase(Direction& direction);
    static bool checkPhases(const ActionAnimatorTriggerMovableAngular* animator, const Ch4_BaseMovingMechanism::PhaseList& listPhases);
    void setBackTempParentBase();
    void setTempParentBase(bool isInit);
    void changeShapes();
    void changeShapesByDirection(Direction direction);
    bool checkLockAnimator() const;
    ActionObject* getActionObjectByAngularAnimator(const ActionAnimatorTriggerMovableAngular* animator) const;
    bool checkFinishMovementCurrentAnnimator() const;
    void controlLockColliders(bool isInit);
    void controlBaseCollider(bool isInit);
    void deactivateColliders();
    void setBackupColliders();
    void getBackupColliders();
    engine::Routine ActiveWaitToEndMovement();

    engine::Ref<ActionAnimatorTriggerMovableAngular> currentAnnimator;
    engine::Ref<engine::Collider> LDLock;
    engine::Ref<engine::Collider> RDLock;
    engine::Ref<engine::Collider> UDLock;
    engine::Ref<engine::Collider> DLBase;
    bool BackupLDLock = false;
    bool BackupRDLock = false;
    bool BackupUDLock = false;
    bool BackupDLBase = false;
    Ch4_BaseMovingMechanism* currentChangeLock = nullptr;  // one of the four records above
    bool finishMovement = true;
    bool grabForwarded = false;  // currentAnnimator took the current grab
};

}  // namespace game
