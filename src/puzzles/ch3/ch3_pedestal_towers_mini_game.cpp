/*
 * Lets one lever and one wheel drive a whole list of towers, whose phases in turn open or close
 * lines of the network. LeverTrigger moves actualIndexAnim through shuffleAnimators, and
 * WheelMoved turns whichever tower SelectedTower then returns. DirectionCheck follows each of
 * these steps, because the wheel's accepted direction depends on the selected tower's current
 * phase. TowerTrigger passes a tower's phase on to its line, and OnNextLine locks or frees the two
 * grips as the figure moves.
 */
#include "puzzles/ch3/ch3_pedestal_towers_mini_game.h"

#include "engine/physics/collider.h"
#include "engine/reflection/class_binder.h"
#include "objects/action_object.h"

namespace game {

namespace {
const engine::ClassRegistration<CH3_Pedestal_Towers_MiniGame, engine::Script> towersReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_LeverInAction", "enabled"), &CH3_Pedestal_Towers_MiniGame::REFLNODE_LeverInAction);
});

void EnableGrip(const ActionAnimatorTriggerMovableAngular* animator, bool enabled) {
    ActionObject* object = animator ? animator->AnimatedActionObject() : nullptr;
    if (engine::Collider* collider = object ? object->ActionObjectCollider() : nullptr) collider->SetEnabled(enabled);
}
}  // namespace

void CH3_Pedestal_Towers_MiniGame::REFLNODE_LeverInAction(bool enabled) { leverInAction = enabled; }

void CH3_Pedestal_Towers_MiniGame::Awake() {
    PathNetworkMiniGame::Awake();
    for (const NotAccesiblePaths& entry : notAccesPaths) {
        if (ActionAnimatorTriggerMovableAngular* tower = entry.angularAnimator.get())
            _subscriptions.Add(tower->ImmediateTriggerEvent.Subscribe([this](ActionAnimatorTriggerBase* t) { TowerTrigger(t); }));
    }
    if (ActionAnimatorTriggerMovableAngular* lever = leverAnimator.get())
        _subscriptions.Add(lever->ImmediateTriggerEvent.Subscribe([this](ActionAnimatorTriggerBase*) { LeverTrigger(); }));
    if (ActionAnimatorTriggerMovableAngular* wheel = movementAnimator.get())
        _subscriptions.Add(wheel->AnimatorMovementDelta.Subscribe([this](float delta) { WheelMoved(delta); }));
}

// The selection order is the list's order, the same at every scene start.
void CH3_Pedestal_Towers_MiniGame::Start() {
    PathNetworkMiniGame::Start();
    shuffleAnimators.clear();
    // Entries without an animator are copied too, so an index here means the same entry in
    // notAccesPaths; SelectedTower then returns null for such an index.
    for (const NotAccesiblePaths& entry : notAccesPaths) shuffleAnimators.push_back(entry.angularAnimator);
    DirectionCheck();
}

ActionAnimatorTriggerMovableAngular* CH3_Pedestal_Towers_MiniGame::SelectedTower() const {
    // With an empty list the starting index 0 is already out of range, so callers must expect
    // null.
    if (actualIndexAnim < 0 || actualIndexAnim >= static_cast<int>(shuffleAnimators.size())) return nullptr;
    return shuffleAnimators[static_cast<std::size_t>(actualIndexAnim)].get();
}

// The wheel's tuning asset itself is changed: every animator that shares it follows.
void CH3_Pedestal_Towers_MiniGame::DirectionCheck() {
    const ActionAnimatorTriggerMovableAngular* tower = SelectedTower();
    const ActionAnimatorTriggerMovableAngular* wheel = movementAnimator.get();
    AnimatorMovableAngularData* tuning = wheel ? wheel->AnimatorData_MovableAngular().get() : nullptr;
    if (!tower || !tuning) return;
    const float phase = tower->CurrentPhase();
    // A tower at phase 1 sets -1, one at phase 0 sets 1, and one at 0.4 sets 0.
    tuning->SetAcceptedDirectionParam(phase >= 1.0f ? -1.0f : (phase <= 0.0f ? 1.0f : 0.0f));
}

void CH3_Pedestal_Towers_MiniGame::WheelMoved(float delta) {
    // A wheel delta of 0.5 moves the tower's phase by 0.1. The direction is worked out again
    // afterwards because this very step may have brought the tower to an end or away from one.
    if (ActionAnimatorTriggerMovableAngular* tower = SelectedTower()) tower->SetUpdateCurrentAngleByPhase(delta / 5.0f);
    DirectionCheck();
}

// The signal goes out before the selection changes: its graph may set the lever in action at once.
void CH3_Pedestal_Towers_MiniGame::LeverTrigger() {
    const ActionAnimatorTriggerMovableAngular* lever = leverAnimator.get();
    // The flag is tested once, on entry: if the signal below sets it, this selection still goes
    // through and later triggers are ignored.
    if (leverInAction || !lever) return;
    const int count = static_cast<int>(shuffleAnimators.size());
    const float phase = lever->CurrentPhase();
    if (PhaseInfo::IsInPhaseRange(leverIsUp.get(), phase)) {
        SendMinigameCustomSignal("ROTATE_UP");
        // Wraps at the end of the list: with three towers, index 2 is followed by 0. The count
        // test avoids a remainder by zero.
        if (count > 0) actualIndexAnim = (actualIndexAnim + 1) % count;
    } else if (PhaseInfo::IsInPhaseRange(leverIsDown.get(), phase)) {
        SendMinigameCustomSignal("ROTATE_DOWN");
        // Adding count keeps the remainder from going negative: with three towers, index 0 gives
        // (0 - 1 + 3) % 3 = 2.
        if (count > 0) actualIndexAnim = (actualIndexAnim - 1 + count) % count;
    }
    DirectionCheck();
}

void CH3_Pedestal_Towers_MiniGame::TowerTrigger(const ActionAnimatorTriggerBase* tower) {
    ActionAnimatorMultiLinear* network = MultiLinear();
    if (!network) return;
    for (const NotAccesiblePaths& entry : notAccesPaths) {
        if (entry.angularAnimator.get() != tower) continue;
        // The line is open only while the tower's phase lies in finishInOne; at any other phase it
        // is marked not accessible.
        network->SetNotAccessible(entry.uniqueIDPath, !PhaseInfo::IsInPhaseRange(finishInOne.get(), entry.angularAnimator->CurrentPhase()));
    }
}

void CH3_Pedestal_Towers_MiniGame::OnNextLine(const std::string& lineID) {
    bool controlled = false;
    for (const NotAccesiblePaths& entry : notAccesPaths) controlled = controlled || entry.uniqueIDPath == lineID;
    EnableGrip(movementAnimator.get(), !controlled);
    EnableGrip(leverAnimator.get(), !controlled);
}

}  // namespace game
