#pragma once
// Chapter 6, the wall lock: a door wheel picks one of several vertical bars, and a lever moves the
// picked bar one step up or down, within its limits. Solved when every bar stands at one of its
// correct steps. The lever's drag comes through this minigame, which passes it on only for a bar move
// it has started.

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class CH6_WallLockMiniGameActionAnimator : public Base_MG_ActionAnimator {
public:
    struct VerticalLock {
        engine::Ref<engine::Transform> VerLockObject;
        int MaxUpPositionVal = 1;
        int MaxDownPositionVal = -1;
        std::vector<int> CorrectPositionValues;
        std::shared_ptr<PhaseInfo> CorespondingPhase;  // door-wheel phases that pick this bar
        engine::Vector3 StartPosition;                 // local position of step 0, taken at the first frame
        int CurrentPositionVal = 0;
    };

    // A step moves a bar by this much along its local X axis.
    static constexpr float StepLength = 0.1f;

    // Scene data.
    std::vector<VerticalLock> AllVerticalLocks;
    engine::Ref<ActionAnimatorTriggerMovableAngular> LeverAnimator;
    std::shared_ptr<PhaseInfo> LeverUpSnap;
    engine::Ref<ActionAnimatorTriggerMovableAngular> DoorWheelAnimator;

    // The bar the lever is moving, or null (also when the bar list has lost it since).
    VerticalLock* CurrentVerticalLock() {
        const auto index = static_cast<std::size_t>(_currentVerticalLock);
        return _currentVerticalLock < 0 || index >= AllVerticalLocks.size() ? nullptr : &AllVerticalLocks[index];
    }
    bool CurrentLeverStartedFromUp() const { return _currentLeverStartedFromUp; }

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool IsMGFinished() override;

private:
    // The index of the first bar whose wheel range holds the phase, or -1.
    int GetVerticalLock(float phase) const;
    void UpdateCurrentVerticalLock();
    void LeverAnimator_AnimatorSnapEnd(ActionAnimatorTriggerMovableSimpleBase* animator, bool stoppedByUser);
    // A released lever that rests with no snap to come ends the bar move as its snap end would.
    void EndMoveIfLeverRestsWithoutSnap();
    void EndBarMove();
    bool LeverIsUp() const;

    int _currentVerticalLock = -1;
    bool _currentLeverStartedFromUp = false;
    engine::SubscriptionSet _leverEvents;
};

}  // namespace game
