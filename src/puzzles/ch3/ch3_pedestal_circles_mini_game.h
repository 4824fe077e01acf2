#pragma once
// Chapter 3, the pedestal's circles: four small lock rings sit in four seats of a main lock. The main
// lock can be turned only once all four small locks stand at their unlocking phase; a turn by quarter
// turns carries the small locks to other seats. Solved when the main lock stands at its half turn.

#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/transform.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class CH3_Pedestal_Circles_MiniGame : public Base_MG_ActionAnimator {
public:
    // One small lock (it carries an ActionObjectColliderReference) and the seat it has at 0 degrees
    // (the seat carries an ActionObject).
    struct Lock {
        engine::Ref<engine::Transform> tLock;
        engine::Ref<engine::Transform> parent;
    };

    std::vector<engine::Ref<ActionAnimatorTriggerMovableAngular>>& Locks() { return locks; }
    void SetLocks(std::vector<engine::Ref<ActionAnimatorTriggerMovableAngular>> list) { locks = std::move(list); }
    ActionAnimatorTriggerMovableAngular* MainLock() const { return mainLock.get(); }
    void SetMainLock(ActionAnimatorTriggerMovableAngular* lock) { mainLock = lock; }
    const std::shared_ptr<PhaseInfo>& UnlockMainLockPhase() const { return unlockMainLockPhase; }
    void SetUnlockMainLockPhase(std::shared_ptr<PhaseInfo> range) { unlockMainLockPhase = std::move(range); }
    // The four small locks, by the seat each has at 0 degrees.
    void SetSeats(Lock leftTopLock, Lock rightTopLock, Lock leftBottomLock, Lock rightBottomLock);
    const Lock& LeftTop() const { return leftTop; }
    const Lock& RightTop() const { return rightTop; }
    const Lock& LeftBottom() const { return leftBottom; }
    const Lock& RightBottom() const { return rightBottom; }
    engine::Transform* TmpTransform() const { return tmpTransform.get(); }
    void SetTmpTransform(engine::Transform* t) { tmpTransform = t; }
    std::vector<engine::Ref<engine::Collider>>& CollidersLocks() { return collidersLocks; }
    void SetCollidersLocks(std::vector<engine::Ref<engine::Collider>> list) { collidersLocks = std::move(list); }
    // Main-lock phases of 0, 90, 180, 270 and 360 degrees.
    void SetQuarterPhases(std::shared_ptr<PhaseInfo> at0, std::shared_ptr<PhaseInfo> at90, std::shared_ptr<PhaseInfo> at180,
                          std::shared_ptr<PhaseInfo> at270, std::shared_ptr<PhaseInfo> at360);

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool IsMGFinished() override;

private:
    void EnableMainLock(bool enabled);
    void EnableSmallLocks(bool enabled);
    void SmallLockSnapEnd();
    void MainLockSnapEnd();
    static void Seat(const Lock& lock, const Lock& seat);

    std::vector<engine::Ref<ActionAnimatorTriggerMovableAngular>> locks;
    engine::Ref<ActionAnimatorTriggerMovableAngular> mainLock;
    std::shared_ptr<PhaseInfo> unlockMainLockPhase;
    Lock leftTop, rightTop, leftBottom, rightBottom;
    engine::Ref<engine::Transform> tmpTransform;
    std::vector<engine::Ref<engine::Collider>> collidersLocks;
    std::shared_ptr<PhaseInfo> phaseInfo0, phaseInfo90, phaseInfo180, phaseInfo270, phaseInfo360;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace game
