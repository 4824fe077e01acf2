#pragma once
// Chapter 3, the pedestal's towers: the main building's line game, but a lever selects one tower and
// a wheel turns the selected one, a fifth of the wheel's turn. The wheel may turn only the way that
// moves the selected tower off an end it stands at. A figure on a tower's line makes the lever and
// the wheel untouchable.

#include <memory>
#include <string>
#include <vector>

#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/phase_info.h"
#include "puzzles/contract/path_network_mini_game.h"

namespace game {

class CH3_Pedestal_Towers_MiniGame : public PathNetworkMiniGame {
public:
    // A tower and the one line it controls.
    struct NotAccesiblePaths {
        engine::Ref<ActionAnimatorTriggerMovableAngular> angularAnimator;
        std::string uniqueIDPath;
    };

    std::vector<NotAccesiblePaths>& NotAccesPaths() { return notAccesPaths; }
    void SetNotAccesPaths(std::vector<NotAccesiblePaths> towers) { notAccesPaths = std::move(towers); }
    // Not read by the play logic.
    const std::shared_ptr<PhaseInfo>& FinishInZero() const { return finishInZero; }
    void SetFinishInZero(std::shared_ptr<PhaseInfo> range) { finishInZero = std::move(range); }
    const std::shared_ptr<PhaseInfo>& FinishInOne() const { return finishInOne; }
    void SetFinishInOne(std::shared_ptr<PhaseInfo> range) { finishInOne = std::move(range); }
    const std::shared_ptr<PhaseInfo>& LeverIsUp() const { return leverIsUp; }
    void SetLeverIsUp(std::shared_ptr<PhaseInfo> range) { leverIsUp = std::move(range); }
    const std::shared_ptr<PhaseInfo>& LeverIsDown() const { return leverIsDown; }
    void SetLeverIsDown(std::shared_ptr<PhaseInfo> range) { leverIsDown = std::move(range); }
    ActionAnimatorTriggerMovableAngular* LeverAnimator() const { return leverAnimator.get(); }
    void SetLeverAnimator(ActionAnimatorTriggerMovableAngular* lever) { leverAnimator = lever; }
    ActionAnimatorTriggerMovableAngular* MovementAnimator() const { return movementAnimator.get(); }
    void SetMovementAnimator(ActionAnimatorTriggerMovableAngular* wheel) { movementAnimator = wheel; }
    // The towers in selection order, from the first frame on.
    const std::vector<engine::Ref<ActionAnimatorTriggerMovableAngular>>& ShuffleAnimators() const { return shuffleAnimators; }
    int ActualIndexAnim() const { return actualIndexAnim; }
    bool LeverInAction() const { return leverInAction; }

    // While true the lever selects nothing.
    void REFLNODE_LeverInAction(bool enabled);

protected:
    void Awake() override;
    void Start() override;
    void OnNextLine(const std::string& lineID) override;

private:
    ActionAnimatorTriggerMovableAngular* SelectedTower() const;
    void DirectionCheck();
    void WheelMoved(float delta);
    void LeverTrigger();
    void TowerTrigger(const ActionAnimatorTriggerBase* tower);

    std::vector<NotAccesiblePaths> notAccesPaths;
    std::shared_ptr<PhaseInfo> finishInZero;
    std::shared_ptr<PhaseInfo> finishInOne;
    std::shared_ptr<PhaseInfo> leverIsUp;
    std::shared_ptr<PhaseInfo> leverIsDown;
    engine::Ref<ActionAnimatorTriggerMovableAngular> leverAnimator;
    engine::Ref<ActionAnimatorTriggerMovableAngular> movementAnimator;
    std::vector<engine::Ref<ActionAnimatorTriggerMovableAngular>> shuffleAnimators;
    int actualIndexAnim = 0;
    bool leverInAction = false;
};

}  // namespace game
