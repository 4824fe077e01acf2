/*
 * Hands the player's drag to the angular animator of the grabbed crystal and shows how far the
 * light gets along the chain. During a drag only the rays are refreshed. After the release a
 * routine waits until the crystal has stopped turning, then refreshes rays and particles and
 * checks for the end. The grabbed crystal stays in currentDesc after the release because that
 * routine still reads its speed.
 */
#include "puzzles/ch1/ch1_lamp_crystals_mg_action_animator.h"

#include <algorithm>

#include "engine/game_object.h"

namespace game {

CH1_LampCrystals_MG_ActionAnimator::CH1_LampCrystals_MG_ActionAnimator() {
    // The name must match the one given to StartRoutine in FinishingActionAnimation.
    RegisterRoutine("ActiveWaitToEndMovement", [this](const std::any&) { return ActiveWaitToEndMovement(); });
}

void CH1_LampCrystals_MG_ActionAnimator::SetCrystalDescriptors(std::vector<CH1_LampCrystals_MG_CrystalDesc> crystals) {
    _crystalDescriptors = std::move(crystals);
    // The pointer leads into the vector just replaced, so it is cleared rather than left dangling.
    currentDesc = nullptr;
}

void CH1_LampCrystals_MG_ActionAnimator::Start() {
    Base_MG_ActionAnimator::Start();
    for (const CH1_LampCrystals_MG_CrystalDesc& crystal : _crystalDescriptors)
        for (const engine::Ref<engine::ParticleSystem>& particles : crystal.ParticlesWhenInCorrectPosition)
            if (particles) particles->Simulate(0.0f);
}

// A crystal without a turn has no phase to stand right in: the light stops at it.
bool CH1_LampCrystals_MG_ActionAnimator::IsCorrect(const CH1_LampCrystals_MG_CrystalDesc& crystal) {
    const ActionAnimatorTriggerMovableAngular* turn = crystal.CrystalAngularAnim.get();
    return turn && PhaseInfo::IsInPhaseRange(crystal.CorrectCrystalPosition.get(), turn->CurrentPhase());
}

// One pass carries the light in reaches. With three crystals standing right, wrong, right, the
// first is lit, the second shows its stray ray, and the third gets neither ray although it stands
// right.
void CH1_LampCrystals_MG_ActionAnimator::SetObjects(bool rays, bool particles) {
    bool reaches = true;
    for (const CH1_LampCrystals_MG_CrystalDesc& crystal : _crystalDescriptors) {
        const bool correct = IsCorrect(crystal);
        const bool lit = reaches && correct;
        if (rays) {
            for (const engine::Ref<engine::GameObject>& ray : crystal.CorrectRay)
                if (ray) ray->SetActive(lit);
            if (crystal.NotCorrectRay) crystal.NotCorrectRay->SetActive(reaches && !correct);
        }
        if (particles) {
            for (const engine::Ref<engine::ParticleSystem>& system : crystal.ParticlesWhenInCorrectPosition) {
                if (!system) continue;
                if (lit) system->Play();
                else system->Stop();
            }
        }
        // Once false this stays false, so every later crystal is dark.
        reaches = lit;
    }
}

ActionAnimatorTriggerMovableAngular* CH1_LampCrystals_MG_ActionAnimator::CurrentTurn() const {
    return currentDesc ? currentDesc->CrystalAngularAnim.get() : nullptr;
}

void CH1_LampCrystals_MG_ActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    // A new grab abandons the wait for the last crystal. The stopped routine can no longer set
    // _finishMovement, so it is set by hand below; left false, it would block the moves and the
    // release of this grab.
    StopAllRoutines();
    _finishMovement = true;
    currentDesc = nullptr;
    if (from) {
        auto found = std::find_if(_crystalDescriptors.begin(), _crystalDescriptors.end(),
                                  [from](const CH1_LampCrystals_MG_CrystalDesc& c) { return c.CrystalActionObject.get() == from; });
        if (found != _crystalDescriptors.end()) currentDesc = &*found;
    }
    if (ActionAnimatorTriggerMovableAngular* turn = CurrentTurn()) turn->InitActionAnimation(firstPointOnInputPlane, from);
}

void CH1_LampCrystals_MG_ActionAnimator::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    Base_MG_ActionAnimator::UpdateActionAnimation(newInputPlanePoint, from);
    ActionAnimatorTriggerMovableAngular* turn = CurrentTurn();
    if (!turn || !_finishMovement) return;
    // Particles are left alone during the drag; they are set when the crystal has come to rest.
    SetObjects(true, false);
    turn->UpdateActionAnimation(newInputPlanePoint, from);
}

void CH1_LampCrystals_MG_ActionAnimator::FinishingActionAnimation(ActionObject* from) {
    SetAnimatedActionObject(nullptr);
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    ActionAnimatorTriggerMovableAngular* turn = CurrentTurn();
    // With no crystal grabbed, or one without a turn, no wait is started and the end is not
    // checked.
    if (!turn || !_finishMovement) return;
    turn->FinishingActionAnimation(from);
    StartRoutine("ActiveWaitToEndMovement");
}

engine::Routine CH1_LampCrystals_MG_ActionAnimator::ActiveWaitToEndMovement() {
    _finishMovement = false;
    for (;;) {
        // The flag is tested at the top of the loop, so at least one end of frame passes between
        // the release and the final refresh.
        if (_finishMovement) {
            SetObjects(true, true);
            CheckEndMG();
            co_return;
        }
        const ActionAnimatorTriggerMovableAngular* turn = CurrentTurn();
        // Written as a negated comparison so that a NaN speed also counts as stopped and cannot
        // keep the loop running.
        _finishMovement = !turn || !(turn->AngularSpeedOfActionObject() > 0.0f);
        co_await engine::WaitForEndOfFrame();
    }
}

// A crystal without a turn is passed over here, though in SetObjects the light stops at it.
bool CH1_LampCrystals_MG_ActionAnimator::IsMGFinished() {
    return std::all_of(_crystalDescriptors.begin(), _crystalDescriptors.end(), [](const CH1_LampCrystals_MG_CrystalDesc& c) {
        return !c.CrystalAngularAnim || IsCorrect(c);
    });
}

}  // namespace game
