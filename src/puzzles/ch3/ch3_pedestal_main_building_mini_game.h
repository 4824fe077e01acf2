#pragma once
// Chapter 3, the pedestal's main building: a figure dragged along a line network to the finish line.
// Turning towers open or close lines of the network; a tower whose lines the figure is on cannot be
// turned.

#include <memory>
#include <string>
#include <vector>

#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/phase_info.h"
#include "puzzles/contract/path_network_mini_game.h"

namespace game {

class CH3_Pedestal_MainBuilding_MiniGame : public PathNetworkMiniGame {
public:
    // A tower and the lines it controls, open while its phase lies in either range.
    struct NotAccesiblePaths {
        engine::Ref<ActionAnimatorTriggerMovableAngular> angularAnimator;
        std::vector<std::string> uniqueIDPaths;
        std::shared_ptr<PhaseInfo> correctPhase;
        std::shared_ptr<PhaseInfo> secondCorrectPhase;
    };

    std::vector<NotAccesiblePaths>& NotAccesPaths() { return notAccesPaths; }
    void SetNotAccesPaths(std::vector<NotAccesiblePaths> towers) { notAccesPaths = std::move(towers); }

    // Opens the lines "C_TOP" and "B_TOP".
    void REFLNODE_initAccessPath();

protected:
    void Awake() override;
    void OnNextLine(const std::string& lineID) override;

private:
    void TowerTrigger(const ActionAnimatorTriggerBase* tower);

    std::vector<NotAccesiblePaths> notAccesPaths;
};

}  // namespace game
