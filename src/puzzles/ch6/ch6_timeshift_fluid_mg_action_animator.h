#pragma once
// Chapter 6, the fluid tanks: three tanks of ten steps. Two selectors pick a source and a destination
// tank; pulling the valve lever pours as much of the source as fits into the destination. Solved when
// every tank holds its solution amount. The fluid columns follow their tanks while the minigame is
// entered.

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/event.h"
#include "engine/object.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class CH6_TimeshiftFluidMGActionAnimator : public Base_MG_ActionAnimator {
public:
    struct TankTube {
        int MaxState = 10;
        int StartingState = 0;
        int CurrentState = 0;  // 0..MaxState
        engine::Ref<engine::Animator> FluidColumn;
        float CurrentStateForAnim = 0.0f;  // the fill shown, 0..1
        int CorrectSolution = 0;

        // Adds value up to MaxState; returns the part that did not fit.
        int InserValue(int value);
        // Subtracts value, not below 0.
        void TakeValue(int value);
    };

    // Scene data.
    TankTube LeftTube, MidTube, RightTube;
    std::shared_ptr<PhaseInfo> LeftSnap, MidSnap, RightSnap;
    engine::Ref<ActionObject> ValveLever;
    engine::Ref<ActionAnimatorTriggerMovableAngular> ValveLeverAnimator;
    engine::Ref<ActionObject> UpSelector;
    engine::Ref<ActionAnimatorTriggerMovableAngular> UpSelectorAnimator;
    engine::Ref<ActionObject> DownSelector;
    engine::Ref<ActionAnimatorTriggerMovableAngular> DownSelectorAnimator;
    std::string RelocateLiquidAudioItem = "upper_liquid_S";
    std::string IndicatorState = "Indicator";
    float IndicatorSpeed = 0.3f;

    int IndicatorStateParam() const { return _indicatorStateParam; }

    // Shows the solved state at once; sends nothing.
    void REFLNODE_ShowVisualyEndMinigame();

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    bool IsMGFinished() override;

private:
    void ValveLeverAnimator_ImmediateTriggerEvent(ActionAnimatorTriggerBase* animator);
    // The tank the selector points at, or null between tanks.
    TankTube* GetTankTubeFrom(const ActionAnimatorTriggerMovableAngular* selector);
    void ForceUpdateAnimators();

    int _indicatorStateParam = 0;
    engine::Subscription _valveTrigger;
};

}  // namespace game
