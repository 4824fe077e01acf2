/*
 * Keeps a line network and the towers that gate it in step, in both directions. Awake subscribes
 * TowerTrigger to the towers' immediate triggers, and a trigger opens or closes the lines listed
 * for the tower that fired. The other way round, OnNextLine takes the line the figure has come to
 * and switches the towers' colliders. Both look their towers up in notAccesPaths, so that list has
 * to be filled before Awake runs.
 */
#include "puzzles/ch3/ch3_pedestal_main_building_mini_game.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/reflection/class_binder.h"
#include "objects/action_object.h"

namespace game {

namespace {
const engine::ClassRegistration<CH3_Pedestal_MainBuilding_MiniGame, engine::Script> mainBuildingReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_initAccessPath"), &CH3_Pedestal_MainBuilding_MiniGame::REFLNODE_initAccessPath);
});

void EnableTower(const ActionAnimatorTriggerMovableAngular* tower, bool enabled) {
    ActionObject* object = tower ? tower->AnimatedActionObject() : nullptr;
    if (engine::Collider* collider = object ? object->ActionObjectCollider() : nullptr) collider->SetEnabled(enabled);
}
}  // namespace

void CH3_Pedestal_MainBuilding_MiniGame::Awake() {
    PathNetworkMiniGame::Awake();
    for (const NotAccesiblePaths& entry : notAccesPaths) {
        if (ActionAnimatorTriggerMovableAngular* tower = entry.angularAnimator.get())
            _subscriptions.Add(tower->ImmediateTriggerEvent.Subscribe([this](ActionAnimatorTriggerBase* t) { TowerTrigger(t); }));
    }
}

void CH3_Pedestal_MainBuilding_MiniGame::REFLNODE_initAccessPath() {
    if (ActionAnimatorMultiLinear* network = MultiLinear()) {
        network->SetNotAccessible("C_TOP", false);
        network->SetNotAccessible("B_TOP", false);
    }
}

void CH3_Pedestal_MainBuilding_MiniGame::TowerTrigger(const ActionAnimatorTriggerBase* tower) {
    ActionAnimatorMultiLinear* network = MultiLinear();
    if (!network) return;
    for (const NotAccesiblePaths& entry : notAccesPaths) {
        if (entry.angularAnimator.get() != tower) continue;
        const float phase = entry.angularAnimator->CurrentPhase();
        // One matching range is enough: with ranges 0 to 0.1 and 0.9 to 1, phase 0.95 opens the
        // lines and phase 0.5 closes them.
        const bool open = PhaseInfo::IsInPhaseRange(entry.correctPhase.get(), phase) ||
                          PhaseInfo::IsInPhaseRange(entry.secondCorrectPhase.get(), phase);
        for (const std::string& line : entry.uniqueIDPaths) network->SetNotAccessible(line, !open);
    }
}

// A tower whose line carries the figure cannot be turned; on a line of no tower all can.
void CH3_Pedestal_MainBuilding_MiniGame::OnNextLine(const std::string& lineID) {
    // Towers are released only on a line that no entry lists. If the figure passes straight from a
    // line of one tower to a line of another, both towers stay locked until it reaches such a free
    // line.
    bool controlled = false;
    for (const NotAccesiblePaths& entry : notAccesPaths) {
        if (std::find(entry.uniqueIDPaths.begin(), entry.uniqueIDPaths.end(), lineID) == entry.uniqueIDPaths.end()) continue;
        controlled = true;
        EnableTower(entry.angularAnimator.get(), false);
    }
    if (!controlled)
        for (const NotAccesiblePaths& entry : notAccesPaths) EnableTower(entry.angularAnimator.get(), true);
}

}  // namespace game
