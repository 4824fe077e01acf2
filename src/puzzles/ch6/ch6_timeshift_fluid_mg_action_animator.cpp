/*
 * Moves whole amounts of fluid between three tanks and lets the fluid columns follow. The lever's
 * trigger reads the two selectors' phases, changes CurrentState of the source and destination at
 * once and calls CheckEndMG. Update separately moves CurrentStateForAnim toward a tenth of
 * CurrentState, so the solved check depends on the amounts and not on the columns catching up.
 */
#include "puzzles/ch6/ch6_timeshift_fluid_mg_action_animator.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/reflection/class_binder.h"
#include "engine/time.h"
#include "frontend/audio/audio_manager.h"
#include "player/input/input_action_manager.h"

namespace game {

namespace {
const engine::ClassRegistration<CH6_TimeshiftFluidMGActionAnimator, engine::Script> fluidReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_ShowVisualyEndMinigame"), &CH6_TimeshiftFluidMGActionAnimator::REFLNODE_ShowVisualyEndMinigame);
});
}  // namespace

// With 7 in a tank of 10, adding 5 gives 12; the overflow of 2 is taken off again and returned,
// and the tank holds 10.
int CH6_TimeshiftFluidMGActionAnimator::TankTube::InserValue(int value) {
    CurrentState += value;
    const int overflow = std::max(0, CurrentState - MaxState);
    CurrentState -= overflow;
    return overflow;
}

void CH6_TimeshiftFluidMGActionAnimator::TankTube::TakeValue(int value) { CurrentState = std::max(0, CurrentState - value); }

void CH6_TimeshiftFluidMGActionAnimator::Awake() {
    Base_MG_ActionAnimator::Awake();
    // The hash must be set before ForceUpdateAnimators at the end of Awake plays the state by it.
    _indicatorStateParam = engine::Animator::StringToHash(IndicatorState);
    for (TankTube* tank : {&LeftTube, &MidTube, &RightTube}) {
        tank->CurrentState = tank->StartingState;
        // Amount 7 shows as 0.7. The shown fill starts at its goal, so the columns don't creep up
        // from empty on entering.
        tank->CurrentStateForAnim = static_cast<float>(tank->CurrentState) / 10.0f;
    }
    if (ValveLeverAnimator)
        _valveTrigger = ValveLeverAnimator->ImmediateTriggerEvent.Subscribe(
            [this](ActionAnimatorTriggerBase* animator) { ValveLeverAnimator_ImmediateTriggerEvent(animator); });
    ForceUpdateAnimators();
}

void CH6_TimeshiftFluidMGActionAnimator::OnDestroy() {
    _valveTrigger.Reset();  // the lever may move before this component is freed
    Base_MG_ActionAnimator::OnDestroy();
}

// Uses the animation state as a gauge: playing it from normalized time 0.7 shows the column 70
// percent of the way through.
void CH6_TimeshiftFluidMGActionAnimator::ForceUpdateAnimators() {
    for (const TankTube* tank : {&LeftTube, &MidTube, &RightTube})
        if (engine::Animator* column = tank->FluidColumn.get()) column->Play(_indicatorStateParam, 0, tank->CurrentStateForAnim);
}

void CH6_TimeshiftFluidMGActionAnimator::Update() {
    Base_MG_ActionAnimator::Update();
    if (!CurrentlyInMinigame) return;
    // IndicatorSpeed is fill per second: at 0.3, a column takes about 3.3 seconds from empty to
    // full.
    const float maxStep = IndicatorSpeed * engine::Time::deltaTime();
    for (TankTube* tank : {&LeftTube, &MidTube, &RightTube})
        tank->CurrentStateForAnim = engine::Mathf::MoveTowards(tank->CurrentStateForAnim, static_cast<float>(tank->CurrentState) / 10.0f, maxStep);
    ForceUpdateAnimators();
}

void CH6_TimeshiftFluidMGActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
}

void CH6_TimeshiftFluidMGActionAnimator::FinishingActionAnimation(ActionObject* from) {
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    SetAnimatedActionObject(nullptr);
}

CH6_TimeshiftFluidMGActionAnimator::TankTube* CH6_TimeshiftFluidMGActionAnimator::GetTankTubeFrom(
    const ActionAnimatorTriggerMovableAngular* selector) {
    if (!selector) return nullptr;
    const float phase = selector->CurrentPhase();
    // The ranges are tried in the order left, middle, right, so where two overlap the earlier tank
    // is taken.
    if (PhaseInfo::IsInPhaseRange(LeftSnap.get(), phase)) return &LeftTube;
    if (PhaseInfo::IsInPhaseRange(MidSnap.get(), phase)) return &MidTube;
    if (PhaseInfo::IsInPhaseRange(RightSnap.get(), phase)) return &RightTube;
    return nullptr;
}

void CH6_TimeshiftFluidMGActionAnimator::ValveLeverAnimator_ImmediateTriggerEvent(ActionAnimatorTriggerBase*) {
    if (!CurrentlyInMinigame) return;
    InputActionManager::Instance()->CancelCurrentAll();  // one pull pours once
    TankTube* source = GetTankTubeFrom(DownSelectorAnimator.get());
    TankTube* destination = GetTankTubeFrom(UpSelectorAnimator.get());
    // Pouring a tank into itself is refused along with a selector that points at no tank.
    if (!source || !destination || source == destination) return;
    const int amount = source->CurrentState;
    // With 8 in the source and 5 in a destination of 10, 3 don't fit: the destination ends at 10
    // and the source keeps 3. The source loses exactly what the destination gained, so the total
    // stays the same.
    const int overflow = destination->InserValue(amount);
    // Overflow equals amount when the source is empty or the destination full; nothing moved, so
    // no sound is played.
    if (overflow < amount) AudioManager::Instance()->PlayAudioSound(RelocateLiquidAudioItem);
    source->TakeValue(amount - overflow);
    CheckEndMG();
}

// Since a pour keeps the total, pouring can reach the solution only if the solution amounts add up
// to the same total as the starting amounts.
bool CH6_TimeshiftFluidMGActionAnimator::IsMGFinished() {
    return LeftTube.CurrentState == LeftTube.CorrectSolution && MidTube.CurrentState == MidTube.CorrectSolution &&
           RightTube.CurrentState == RightTube.CorrectSolution;
}

void CH6_TimeshiftFluidMGActionAnimator::REFLNODE_ShowVisualyEndMinigame() {
    for (TankTube* tank : {&LeftTube, &MidTube, &RightTube}) {
        // Amount and shown fill are set together; otherwise Update would draw the columns back
        // toward the old amounts.
        tank->CurrentState = tank->CorrectSolution;
        tank->CurrentStateForAnim = static_cast<float>(tank->CorrectSolution) / 10.0f;
    }
    ForceUpdateAnimators();
}

}  // namespace game
