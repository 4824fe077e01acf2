/*
 * Moves the bar picked by the door wheel one step for each full throw of the lever.
 * InitActionAnimation picks the bar, notes the end the lever starts from and hands it the drag,
 * which the update and finish methods pass on. While _currentVerticalLock is 0 or more a move is
 * in progress, and Update slides the bar along with the lever's phase. A snap end, or a rest
 * without a snap, leads to EndBarMove, which counts the step and frees the lever for the next bar.
 */
#include "puzzles/ch6/ch6_wall_lock_mini_game_action_animator.h"

#include <algorithm>

#include "puzzles/contract/rest_without_snap.h"

namespace game {

void CH6_WallLockMiniGameActionAnimator::Awake() {
    Base_MG_ActionAnimator::Awake();
    if (!LeverAnimator) return;
    _leverEvents.Add(LeverAnimator->AnimatorSnapEnd.Subscribe(
        [this](ActionAnimatorTriggerMovableSimpleBase* a, bool byUser) { LeverAnimator_AnimatorSnapEnd(a, byUser); }));
    _leverEvents.Add(LeverAnimator->ObjectTroppedMovingEvent.Subscribe([this](ActionAnimatorTriggerBase*) {
        // A lever that stops while still held has not ended its move; FinishingActionAnimation
        // checks again on release.
        if (LeverAnimator && !LeverAnimator->InInputManagerInfluence()) EndMoveIfLeverRestsWithoutSnap();
    }));
}

void CH6_WallLockMiniGameActionAnimator::Start() {
    Base_MG_ActionAnimator::Start();
    // The position found here counts as step 0, and UpdateCurrentVerticalLock measures
    // CurrentPositionVal from it.
    for (VerticalLock& bar : AllVerticalLocks)
        if (bar.VerLockObject) bar.StartPosition = bar.VerLockObject->localPosition();
}

void CH6_WallLockMiniGameActionAnimator::OnDestroy() {
    _leverEvents.Clear();  // the lever may move before this component is freed
    Base_MG_ActionAnimator::OnDestroy();
}

bool CH6_WallLockMiniGameActionAnimator::LeverIsUp() const {
    return LeverAnimator && PhaseInfo::IsInPhaseRange(LeverUpSnap.get(), LeverAnimator->CurrentPhase());
}

// Returns the index of the first bar whose range holds the phase, or -1 if the wheel stands
// between bars.
int CH6_WallLockMiniGameActionAnimator::GetVerticalLock(float phase) const {
    for (std::size_t i = 0; i < AllVerticalLocks.size(); ++i)
        if (PhaseInfo::IsInPhaseRange(AllVerticalLocks[i].CorespondingPhase.get(), phase)) return static_cast<int>(i);
    return -1;
}

void CH6_WallLockMiniGameActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    // A move in progress keeps its bar: a new grab is not passed to the lever until EndBarMove has
    // run.
    if (_currentVerticalLock >= 0 || !LeverAnimator || !DoorWheelAnimator) return;
    const int picked = GetVerticalLock(DoorWheelAnimator->CurrentPhase());
    if (picked < 0) return;  // the wheel picks no bar: the lever stays where it is
    const VerticalLock& bar = AllVerticalLocks[static_cast<std::size_t>(picked)];
    // Any phase outside LeverUpSnap counts as down, here and in EndBarMove.
    const bool fromUp = LeverIsUp();
    // A bar at the limit the lever would push it past: the lever is never grabbed, so it is never left held.
    if (fromUp ? bar.CurrentPositionVal >= bar.MaxUpPositionVal : bar.CurrentPositionVal <= bar.MaxDownPositionVal) return;
    // The move is recorded before the lever gets the grab, so an event sent during that call
    // already finds its bar.
    _currentVerticalLock = picked;
    _currentLeverStartedFromUp = fromUp;
    LeverAnimator->InitActionAnimation(firstPointOnInputPlane, from);
}

void CH6_WallLockMiniGameActionAnimator::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    Base_MG_ActionAnimator::UpdateActionAnimation(newInputPlanePoint, from);
    if (_currentVerticalLock >= 0 && LeverAnimator && LeverAnimator->InInputManagerInfluence())
        LeverAnimator->UpdateActionAnimation(newInputPlanePoint, from);
}

void CH6_WallLockMiniGameActionAnimator::FinishingActionAnimation(ActionObject* from) {
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    SetAnimatedActionObject(nullptr);
    if (_currentVerticalLock < 0 || !LeverAnimator || !LeverAnimator->InInputManagerInfluence()) return;
    LeverAnimator->FinishingActionAnimation(from);
    // A lever already at rest when released sent its stop while held, where the handler in Awake
    // passed over it, so the rest is checked here.
    EndMoveIfLeverRestsWithoutSnap();
}

void CH6_WallLockMiniGameActionAnimator::Update() {
    Base_MG_ActionAnimator::Update();
    if (CurrentlyInMinigame && _currentVerticalLock >= 0) UpdateCurrentVerticalLock();
}

void CH6_WallLockMiniGameActionAnimator::UpdateCurrentVerticalLock() {
    VerticalLock* bar = CurrentVerticalLock();
    if (!bar || !bar->VerLockObject || !LeverAnimator) return;
    const engine::Vector3 unit(StepLength, 0.0f, 0.0f);
    const engine::Vector3 p0 = bar->StartPosition + unit * static_cast<float>(bar->CurrentPositionVal);
    const engine::Vector3 p1 = _currentLeverStartedFromUp ? p0 + unit : p0 - unit;
    const float phase = LeverAnimator->CurrentPhase();
    // From up, the phase itself is the fraction of the step; from down it is 1 - phase, so the bar
    // starts at p0 both ways. With StepLength 0.1, position 2 and phase 0.25, a pull from up puts
    // x at 0.225 past the start, a push from down at 0.125.
    bar->VerLockObject->SetLocalPosition(engine::Vector3::Lerp(p0, p1, _currentLeverStartedFromUp ? phase : 1.0f - phase));
}

void CH6_WallLockMiniGameActionAnimator::LeverAnimator_AnimatorSnapEnd(ActionAnimatorTriggerMovableSimpleBase*, bool) {
    if (_currentVerticalLock >= 0) EndBarMove();
}

void CH6_WallLockMiniGameActionAnimator::EndMoveIfLeverRestsWithoutSnap() {
    if (_currentVerticalLock >= 0 && LeverAnimator && RestsWithoutSnap(*LeverAnimator)) EndBarMove();
}

void CH6_WallLockMiniGameActionAnimator::EndBarMove() {
    VerticalLock* bar = CurrentVerticalLock();
    // The step counts only if the lever ended on the other side from where it began: from up to
    // down, 2 becomes 3. A lever that fell back leaves the value alone.
    if (bar && LeverIsUp() != _currentLeverStartedFromUp) bar->CurrentPositionVal += _currentLeverStartedFromUp ? 1 : -1;
    // Cleared after the bar has been read and before CheckEndMG; a second end event for the same
    // pull then finds no move and can't count the step twice.
    _currentVerticalLock = -1;
    CheckEndMG();
}

// Each bar may have several correct positions. A bar with an empty list can't be correct, while an
// empty list of bars gives true.
bool CH6_WallLockMiniGameActionAnimator::IsMGFinished() {
    return std::all_of(AllVerticalLocks.begin(), AllVerticalLocks.end(), [](const VerticalLock& bar) {
        return std::find(bar.CorrectPositionValues.begin(), bar.CorrectPositionValues.end(), bar.CurrentPositionVal) !=
               bar.CorrectPositionValues.end();
    });
}

}  // namespace game
