/*
 * Runs several discs side by side, one routine for each, and treats them as a single run. startRun
 * locks and judges all discs together, sets _discsRunning to the number of routines and starts
 * them; each routine counts itself off, and the one that reaches zero unlocks the puzzle and calls
 * for the end check. The two instant graph calls bypass this and set the discs directly. Locking,
 * halting and phase setting come from the astro helpers shared with the single-disc puzzle.
 */
#include "puzzles/ch5/ch5_astro_mini_game_second_phase_base.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/reflection/class_binder.h"
#include "progress/stages/stage_manager.h"
#include "puzzles/ch5/ch5_astro_mini_game_base.h"
#include "puzzles/contract/timed_run.h"

namespace game {

namespace {
const engine::ClassRegistration<CH5_AstroMiniGameSecondPhaseBase, engine::Script> astroPhase2Reflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_loadMiniGameState"), &CH5_AstroMiniGameSecondPhaseBase::REFLNODE_loadMiniGameState);
    c.Method(engine::Signature("REFLNODE_shuffleMiniGame"), &CH5_AstroMiniGameSecondPhaseBase::REFLNODE_shuffleMiniGame);
    c.Method(engine::Signature("REFLNODE_addInstantShuffle"), &CH5_AstroMiniGameSecondPhaseBase::REFLNODE_addInstantShuffle);
    c.Method(engine::Signature("REFLNODE_turnOnEvents"), &CH5_AstroMiniGameSecondPhaseBase::REFLNODE_turnOnEvents);
});
}  // namespace

void CH5_AstroMiniGameSecondPhaseBase::OnDestroy() {
    _crankPulled.Reset();  // the crank may outlive this component's frame
    Base_MG_ActionAnimator::OnDestroy();
}

void CH5_AstroMiniGameSecondPhaseBase::REFLNODE_turnOnEvents() {
    if (ActionAnimatorTriggerMovableAngular* crank = angularAnimatorCrank.get())
        _crankPulled = crank->ImmediateTriggerEvent.Subscribe(
            [this](ActionAnimatorTriggerBase* animator) { AngularAnimatorCrank_ImmediateTriggerEvent(animator); });
}

// Whole turns are taken off only above 360: 800 / 360 is about 2.2, so two turns go and 80 is
// left. Negative angles pass through unchanged, since their quotient is not above 1.
float CH5_AstroMiniGameSecondPhaseBase::ReducedShuffleAngle(float angle) {
    if (angle / 360.0f > 1.0f) angle -= 360.0f * std::floor(angle / 360.0f);
    return angle;
}

void CH5_AstroMiniGameSecondPhaseBase::REFLNODE_loadMiniGameState() {
    for (const CH5_AstroSelector& entry : selectorsList) {
        ActionAnimatorTriggerMovableAngular* disc = entry.angularAnimatorDisc.get();
        if (!disc) continue;
        disc->AddAngleToCurrentDeltaEvent(entry.startingAngleAnimator);
        // The phase comes from the configured angle alone, wherever the disc stood before.
        astro::ReinitDisc(*disc, astro::PhaseOfAngle(*disc, entry.startingAngleAnimator, "CH5_AstroMiniGameSecondPhaseBase " + gameObject()->name()));
    }
}

void CH5_AstroMiniGameSecondPhaseBase::REFLNODE_addInstantShuffle() {
    for (const CH5_AstroSelector& entry : selectorsList) {
        ActionAnimatorTriggerMovableAngular* disc = entry.angularAnimatorDisc.get();
        if (!disc) continue;
        disc->AddAngleToCurrentDeltaEvent(ReducedShuffleAngle(entry.startingAngleToShuffle));
        // Here the phase comes from the disc's angle after the turn, so its earlier place counts.
        // With an end angle of 360, a disc at 90 with a shuffle angle of 547 goes on by 187 to
        // 277, a phase of about 0.77.
        astro::ReinitDisc(*disc, astro::PhaseOfAngle(*disc, disc->CurrentAngle(), "CH5_AstroMiniGameSecondPhaseBase " + gameObject()->name()));
    }
}

void CH5_AstroMiniGameSecondPhaseBase::AngularAnimatorCrank_ImmediateTriggerEvent(ActionAnimatorTriggerBase*) {
    if (!_run.IsRunning()) startRun(RunAngle::CrankPull);
}

void CH5_AstroMiniGameSecondPhaseBase::REFLNODE_shuffleMiniGame() { startRun(RunAngle::Shuffle); }

void CH5_AstroMiniGameSecondPhaseBase::activateRun() {
    astro::LockRun(_run, collidersList);
    // Starts true and is cleared by the first disc outside its range. With no disc in the list it
    // stays true.
    _gameIsFinished = true;
    for (const CH5_AstroSelector& entry : selectorsList) {
        ActionAnimatorTriggerMovableAngular* disc = entry.angularAnimatorDisc.get();
        if (!disc) continue;
        // Must stay ahead of the range test: once a disc has failed, the && skips the later tests,
        // yet the remaining discs still have to be halted.
        astro::HaltDisc(*disc);
        _gameIsFinished = _gameIsFinished && PhaseInfo::IsInPhaseRange(entry.snapPhase.get(), disc->CurrentPhase());
    }
}

// Must run once per run: a second call would add the same ranges to the snap lists again.
void CH5_AstroMiniGameSecondPhaseBase::deactivateRun() {
    StageManager::Instance()->SetCanTransitionStage(true);
    for (const CH5_AstroSelector& entry : selectorsList)
        if (ActionAnimatorTriggerMovableAngular* disc = entry.angularAnimatorDisc.get(); disc && entry.snapPhase)
            disc->Snaps().push_back(entry.snapPhase);
    _run.Release(collidersList, _gameIsFinished, CrankRunLock::WhenSolved::KeepRunning);
}

void CH5_AstroMiniGameSecondPhaseBase::startRun(RunAngle which) {
    activateRun();
    // Counted in full before the first routine starts. Counting inside the loop could let a
    // routine that ends early bring the number to 0 and close the run while others are still to
    // start.
    _discsRunning = static_cast<int>(std::count_if(selectorsList.begin(), selectorsList.end(),
                                                    [](const CH5_AstroSelector& e) { return static_cast<bool>(e.angularAnimatorDisc); }));
    // With no routine to count down, nothing else would release the lock taken by activateRun.
    if (_discsRunning == 0) {
        deactivateRun();
        CheckEndMG();
        return;
    }
    for (const CH5_AstroSelector& entry : selectorsList) {
        // Has to skip the same entries as the count above; a mismatch would close the run too
        // early or leave it open.
        if (!entry.angularAnimatorDisc) continue;
        const float angle = which == RunAngle::CrankPull ? entry.RotationDefaultAngle : entry.startingAngleToShuffle;
        StartRoutine(moveActionObjectByAngle(entry.DurationMovement, entry.phaseCurveRotation, entry.angularAnimatorDisc, angle));
    }
}

// The curve and the disc reference are taken by value, so the routine keeps its own copies across
// the wait and does not depend on selectorsList staying unchanged.
engine::Routine CH5_AstroMiniGameSecondPhaseBase::moveActionObjectByAngle(float durationMovement, engine::AnimationCurve phaseCurveRotation,
                                                                        engine::Ref<ActionAnimatorTriggerMovableAngular> disc, float angle) {
    if (ActionAnimatorTriggerMovableAngular* d = disc.get()) {
        const float start = d->CurrentAngle();
        const float end = start + angle;
        engine::Routine motion = RunTimed(
            durationMovement, std::move(phaseCurveRotation),
            [disc, start, end, last = start](float eased) mutable {
                const float value = engine::Mathf::Lerp(start, end, eased);
                if (ActionAnimatorTriggerMovableAngular* turning = disc.get()) turning->AddAngleToCurrentDeltaEvent(value - last);
                last = value;
            },
            "CH5_AstroMiniGameSecondPhaseBase " + gameObject()->name());
        co_await motion;  // named: no temporary lives across the wait
    }
    // Reached also when the disc is gone, because its routine was counted. With two discs, the
    // first to finish leaves 1 and the second reaches 0 and closes the run.
    if (--_discsRunning == 0) {
        deactivateRun();
        CheckEndMG();
    }
}

}  // namespace game
