/*
 * Turns a disc through a timed run and keeps a set of geared wheels in step with it. The crank and
 * the graph's shuffle start the same routine, which locks the puzzle, halts the disc, judges its
 * phase if asked to, feeds it the angle in small differences, unlocks and then calls for the end
 * check. The run does not drive the wheels itself: they follow the disc's movement event. The
 * verdict is stored in _gameIsFinished when a run starts and is used again when it ends.
 */
#include "puzzles/ch5/ch5_astro_mini_game_base.h"

#include <cmath>
#include <string>

#include "engine/math/mathf.h"
#include "engine/reflection/class_binder.h"
#include "engine/transform.h"
#include "foundation/logging.h"
#include "progress/stages/stage_manager.h"
#include "puzzles/contract/timed_run.h"

namespace game {

namespace {
const engine::ClassRegistration<CH5_AstroMiniGameBase, engine::Script> ch5AstroMiniGameBaseReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_loadMiniGameState", "angle", "fromTheEnd"), &CH5_AstroMiniGameBase::REFLNODE_loadMiniGameState);
    c.Method(engine::Signature("REFLNODE_shuffleMiniGame", "checkEndMiniGame"), &CH5_AstroMiniGameBase::REFLNODE_shuffleMiniGame);
    c.Method(engine::Signature("REFLNODE_turnOffEvents"), &CH5_AstroMiniGameBase::REFLNODE_turnOffEvents);
    c.Property("REFLPROP_DefaultAngle", &CH5_AstroMiniGameBase::REFLPROP_DefaultAngle);
    c.Property("REFLPROP_StartingShuffleAngle", &CH5_AstroMiniGameBase::REFLPROP_StartingShuffleAngle);
});
}  // namespace

namespace astro {

// Needs a matching release: the deactivateRun of the calling puzzle allows stage changes again and
// releases the lock.
void LockRun(CrankRunLock& lock, const CrankRunLock::Colliders& colliders) {
    StageManager::Instance()->SetCanTransitionStage(false);
    lock.Lock(colliders);
}

// The snap list stays empty during the run; deactivateRun puts the finish ranges back.
void HaltDisc(ActionAnimatorTriggerMovableAngular& disc) {
    disc.SetSnapping(false);
    disc.Snaps().clear();
    disc.SetSpeedAndDirection(0.0f, 0.0f);
}

// The sign of the angle is dropped, so -90 and 90 on a disc that ends at 360 both give 0.25. The
// result is not capped here: 540 on the same disc gives 1.5.
float PhaseOfAngle(const ActionAnimatorTriggerMovableAngular& disc, float angle, std::string_view owner) {
    if (disc.EndAngle() == 0.0f) {
        Logging::LogBugReport(std::string(owner) + ": the disc's end angle is 0, its phase is taken as 0",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
        return 0.0f;
    }
    return std::fabs(angle / disc.EndAngle());
}

void ReinitDisc(ActionAnimatorTriggerMovableAngular& disc, float phase) {
    disc.SetInitPhase(phase);
    disc.SpecialInit();
}

}  // namespace astro

// Both handlers capture this, so their subscriptions are kept in members and can be ended before
// the component goes. A disc or crank that is not set is passed over.
void CH5_AstroMiniGameBase::Awake() {
    Base_MG_ActionAnimator::Awake();
    if (ActionAnimatorTriggerMovableAngular* disc = angularAnimatorDisc.get())
        _discMoved = disc->AnimatorMovementDelta.Subscribe([this](float delta) { AngularAnimatorDisc_AnimatorMovementDelta(delta); });
    if (ActionAnimatorTriggerMovableAngular* crank = angularAnimatorCrank.get())
        _crankPulled = crank->ImmediateTriggerEvent.Subscribe(
            [this](ActionAnimatorTriggerBase* animator) { AngularAnimatorCrank_ImmediateTriggerEvent(animator); });
}

void CH5_AstroMiniGameBase::OnDestroy() {
    REFLNODE_turnOffEvents();  // the disc and crank may outlive this component's frame
    Base_MG_ActionAnimator::OnDestroy();
}

void CH5_AstroMiniGameBase::REFLNODE_turnOffEvents() {
    _discMoved.Reset();
    _crankPulled.Reset();
}

// With a delta of 30, a ratio of 3 turns the wheel by 10 degrees, or by -10 when invertDirection
// is set. The rotation is rebuilt from z alone, so the local x and y angles become 0.
void CH5_AstroMiniGameBase::AngularAnimatorDisc_AnimatorMovementDelta(float movementDelta) {
    for (const CH5_AstroSelector& gear : selectorsList) {
        engine::GameObject* selector = gear.selector.get();
        if (!selector) continue;
        if (gear.rotationSpeedMultiple == 0) {
            // One flag serves the whole list: the first zero ratio is logged and later ones are
            // skipped silently. Without it the line would be written again at each movement of the
            // disc.
            if (!_zeroRatioReported)
                Logging::LogBugReport("CH5_AstroMiniGameBase " + gameObject()->name() + ": a selector's gear ratio is 0, it does not turn",
                                      LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
            _zeroRatioReported = true;
            continue;
        }
        engine::Transform* t = selector->transform();
        const float sign = gear.invertDirection ? -1.0f : 1.0f;
        const float z = t->localEulerAngles().z;
        t->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, z + movementDelta / static_cast<float>(gear.rotationSpeedMultiple) * sign));
    }
}

// A pull during a run is dropped, since a second routine would add its own angle to the same disc.
void CH5_AstroMiniGameBase::AngularAnimatorCrank_ImmediateTriggerEvent(ActionAnimatorTriggerBase*) {
    if (!_run.IsRunning()) StartRoutine(moveActionObjectByAngle(crankDownDefaultAngle, true));
}

void CH5_AstroMiniGameBase::REFLNODE_shuffleMiniGame(bool checkEndMiniGame) {
    StartRoutine(moveActionObjectByAngle(startingAngleToShuffle, checkEndMiniGame));
}

void CH5_AstroMiniGameBase::REFLNODE_loadMiniGameState(float angle, bool fromTheEnd) {
    ActionAnimatorTriggerMovableAngular* disc = angularAnimatorDisc.get();
    if (!disc) return;
    // The turn comes before the phase is set, because turning afterwards would move the disc off
    // that phase. For an angle of 90 and an end angle of 360 the phase is 0.25, or 0.75 with
    // fromTheEnd.
    disc->AddAngleToCurrentDeltaEvent(angle);
    const float phase = astro::PhaseOfAngle(*disc, angle, "CH5_AstroMiniGameBase " + gameObject()->name());
    astro::ReinitDisc(*disc, fromTheEnd ? 1.0f - phase : phase);
}

void CH5_AstroMiniGameBase::activateRun(bool checkEndMiniGame) {
    // Taken before the test for a disc, so the release in deactivateRun has a lock to match in
    // either case.
    astro::LockRun(_run, collidersList);
    ActionAnimatorTriggerMovableAngular* disc = angularAnimatorDisc.get();
    if (!disc) return;
    astro::HaltDisc(*disc);
    // Without the check the earlier verdict stays as it was, so a plain scramble cannot solve the
    // puzzle by itself.
    if (checkEndMiniGame) {
        const float phase = disc->CurrentPhase();
        _gameIsFinished = PhaseInfo::IsInPhaseRange(discFinishPI0.get(), phase) || PhaseInfo::IsInPhaseRange(discFinishPI1.get(), phase);
    }
}

void CH5_AstroMiniGameBase::deactivateRun() {
    StageManager::Instance()->SetCanTransitionStage(true);
    if (ActionAnimatorTriggerMovableAngular* disc = angularAnimatorDisc.get()) {
        for (const std::shared_ptr<PhaseInfo>& range : {discFinishPI0, discFinishPI1})
            if (range) disc->Snaps().push_back(range);
    }
    _run.Release(collidersList, _gameIsFinished, CrankRunLock::WhenSolved::KeepRunning);
}

engine::Routine CH5_AstroMiniGameBase::moveActionObjectByAngle(float angle, bool checkEndMiniGame) {
    activateRun(checkEndMiniGame);
    if (ActionAnimatorTriggerMovableAngular* disc = angularAnimatorDisc.get()) {
        const float start = disc->CurrentAngle();
        const float end = start + angle;
        // The disc takes differences, so last holds the angle already sent. From 10 with an angle
        // of 270, an eased value of 0.5 gives 145 and sends 135; at 1 it gives 280 and sends the
        // other 135.
        engine::Routine motion = RunTimed(
            DurationMovement, phaseCurveRotation,
            [this, start, end, last = start](float eased) mutable {
                const float value = engine::Mathf::Lerp(start, end, eased);
                // Looked up anew at each step, as the disc may go away while the run waits.
                if (ActionAnimatorTriggerMovableAngular* d = angularAnimatorDisc.get()) d->AddAngleToCurrentDeltaEvent(value - last);
                last = value;
            },
            "CH5_AstroMiniGameBase " + gameObject()->name());
        co_await motion;  // named: no temporary lives across the wait
    }
    // Stands outside the test for the disc, so a run without one still gives the lock back.
    deactivateRun();
    CheckEndMG();
}

// A true answer has a side effect: it ends both subscriptions, so the wheels stop following and
// the crank is no longer heard.
bool CH5_AstroMiniGameBase::IsMGFinished() {
    if (!_gameIsFinished) return false;
    REFLNODE_turnOffEvents();
    return true;
}

}  // namespace game
