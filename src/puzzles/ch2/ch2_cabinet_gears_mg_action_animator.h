#pragma once
// Chapter 2, the cabinet gears: rings that spin by themselves. A tap stops a ring for its waiting time;
// a stopped ring settles on a correct range it stands in. Solved when every ring waits inside one of
// its correct ranges at the same time; the solving tap's finger is then released.

#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/physics/collider.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

struct CH2_CabinetGears_MG_RingDesc {
    engine::Ref<engine::Collider> RingActionObjectCollider;
    engine::Ref<ActionObject> RingActionObject;
    // Required: a ring without one is skipped.
    engine::Ref<ActionAnimatorTriggerMovableAngular> RingAngularAnimator;
    // Spinning speed in degrees per second; the sign gives the direction.
    float SpeedAndDirection = 60.0f;
    std::vector<std::shared_ptr<PhaseInfo>> RingCorrectPositions;
    float WaitingTime = 2.5f;
    float ElapsedTime = 0.0f;
    bool InWaitingState = false;

    // Stops waiting and spins on from where the ring stands.
    void SetToMotion();
    // Starts the wait; the correct ranges become the ring's snaps.
    void StartWaiting();
    void SetAnimatorSpeedAndDirection(float speed, float direction);
    // Waiting, at a phase inside one of its correct ranges.
    bool IsInCorrectPosition() const;
};

class CH2_CabinetGears_MG_ActionAnimator : public Base_MG_ActionAnimator {
public:
    std::vector<CH2_CabinetGears_MG_RingDesc>& RingDescriptors() { return _ringDescriptors; }
    void SetRingDescriptors(std::vector<CH2_CabinetGears_MG_RingDesc> rings) { _ringDescriptors = std::move(rings); }

    // Sets every ring that is not waiting into motion.
    void REFLNODE_InitAllRings();

    CH2_CabinetGears_MG_RingDesc* FindRingDescByActionObject(const ActionObject* object);

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void MinigameEnter() override;
    void MinigameExit() override;

protected:
    void Update() override;
    // Releases every held action object when solved.
    bool IsMGFinished() override;

private:
    void SetCollidersEnabled(bool enabled);

    std::vector<CH2_CabinetGears_MG_RingDesc> _ringDescriptors;
    // A tap on a correct ring asks for the end check, made in a later frame: the check releases every
    // finger, which must not happen inside the grab's own receiver loop.
    int _endCheckAfterFrame = -1;
};

}  // namespace game
