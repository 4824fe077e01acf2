/*
 * Runs a two-lever puzzle as a chain of lever event, marker travel, block moves and solution
 * check. A trigger from either lever selects it as _currentLever, and checkLeverState decides
 * whether it was just pulled up or pushed back. A pull reads its two moves from the dial's
 * position; a push back reverses the moves stored on the lever. moveSelectorToObject then carries
 * the marker over several frames and fires the block triggers on arrival. _leverInAction drops
 * lever events meanwhile, and IsMGFinished either clears it for the next move or leaves it set for
 * good once solved.
 */
#include "puzzles/ch4/ch4_wall_drawer_mini_game_animator.h"

#include "engine/game_object.h"
#include "engine/math/mathf.h"
#include "engine/reflection/class_binder.h"
#include "engine/time.h"
#include "foundation/logging.h"
#include "frontend/audio/audio_manager.h"
#include "player/input/input_action_manager.h"
#include "progress/stages/stage_manager.h"

namespace game {

namespace {
// The strings are independent of the C++ names, so renaming a method does not change the name it
// is registered under.
const engine::ClassRegistration<CH4_WallDrawerMiniGameAnimator, engine::Script> wallDrawerReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_enableColliderLeverA", "enabled"), &CH4_WallDrawerMiniGameAnimator::REFLNODE_enableColliderLeverA);
    c.Method(engine::Signature("REFLNODE_enableColliderLeverB", "enabled"), &CH4_WallDrawerMiniGameAnimator::REFLNODE_enableColliderLeverB);
    c.Method(engine::Signature("REFLNODE_setControllerAInPlace", "flag"), &CH4_WallDrawerMiniGameAnimator::REFLNODE_setControllerAInPlace);
    c.Method(engine::Signature("REFLNODE_setControllerBInPlace", "flag"), &CH4_WallDrawerMiniGameAnimator::REFLNODE_setControllerBInPlace);
});

constexpr const char* MovingSelectorSound = "Moving selector (S)";

std::shared_ptr<PhaseInfo> SnapRange(float phase, float plus, float minus) {
    auto range = engine::MakeAsset<PhaseInfo>("wall drawer rest");
    range->SetPhase(phase);
    range->SetRangePlus(plus);
    range->SetRangeMinus(minus);
    return range;
}

// A missing animator is in no range, so such a lever can be neither pulled nor pushed back.
bool Holds(const std::shared_ptr<PhaseInfo>& range, const engine::Ref<ActionAnimatorTriggerMovableAngular>& animator) {
    return animator && PhaseInfo::IsInPhaseRange(range.get(), animator->CurrentPhase());
}
}  // namespace

void CH4_WallDrawerMiniGameAnimator::Awake() {
    Base_MG_ActionAnimator::Awake();
    if (leverA.angularLever)
        _leverTriggers.Add(leverA.angularLever->ImmediateTriggerEvent.Subscribe(
            [this](ActionAnimatorTriggerBase* a) { AngularLever_ImmediateTriggerEventA(a); }));
    if (leverB.angularLever)
        _leverTriggers.Add(leverB.angularLever->ImmediateTriggerEvent.Subscribe(
            [this](ActionAnimatorTriggerBase* a) { AngularLever_ImmediateTriggerEventB(a); }));
}

void CH4_WallDrawerMiniGameAnimator::OnDestroy() {
    _leverTriggers.Clear();  // the levers may move before this component is freed
    Base_MG_ActionAnimator::OnDestroy();
}

CH4_WallDrawerMiniGameAnimator::Moves CH4_WallDrawerMiniGameAnimator::getOppositeDirection(Moves direction) {
    switch (direction) {
        case Moves::UP: return Moves::DOWN;
        case Moves::DOWN: return Moves::UP;
        case Moves::LEFT: return Moves::RIGHT;
        case Moves::RIGHT: return Moves::LEFT;
    }
    // Reached only by a value outside the enum, which is returned unchanged.
    return direction;
}

const char* CH4_WallDrawerMiniGameAnimator::MoveName(Moves move) {
    switch (move) {
        case Moves::UP: return "UP";
        case Moves::DOWN: return "DOWN";
        case Moves::LEFT: return "LEFT";
        case Moves::RIGHT: return "RIGHT";
    }
    return "";
}

void CH4_WallDrawerMiniGameAnimator::AngularLever_ImmediateTriggerEventA(ActionAnimatorTriggerBase*) {
    // The event must be dropped before _currentLever changes, because a running
    // moveSelectorToObject still reads _currentLever after its last wait and would otherwise fire
    // the other lever's moves.
    if (_leverInAction) return;
    _currentLever = &leverA;
    checkLeverState();
}

void CH4_WallDrawerMiniGameAnimator::AngularLever_ImmediateTriggerEventB(ActionAnimatorTriggerBase*) {
    if (_leverInAction) return;
    _currentLever = &leverB;
    checkLeverState();
}

void CH4_WallDrawerMiniGameAnimator::checkLeverState() {
    LeverInfo& lever = *_currentLever;
    if (lever.isInDefaultState) {
        // A lever between its down and up ranges changes no state, so wobbling around the edge of
        // one range cannot start a second move; it has to reach the opposite range first.
        if (!Holds(lever.upState, lever.angularLever)) {
            lever.pullWithoutTarget = false;
            return;
        }
        if (lever.pullWithoutTarget) return;  // still the same pull, already answered
        // Marks the lever as up and switches the colliders off before the target is known, so the
        // branch without a target has to take both back.
        cancelLever(false);
        engine::Transform* target = getTransformToMoveBySelector(lever.angularSelector.get());
        if (target) {
            StartRoutine(moveSelectorToObject(lever.mainSelector, target));
            return;
        }
        // No dial position to go to: no move, and nothing stays locked. The lever still counts as
        // down, so pushing it back reverses nothing it did not do, and a pull from a listed position
        // works again.
        Logging::LogBugReport("CH4_WallDrawerMiniGameAnimator " + gameObject()->name() +
                                  ": the pulled lever's dial rests in no listed position, nothing moves",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
        lever.isInDefaultState = true;
        lever.pullWithoutTarget = true;
        // Comes after isInDefaultState is true again, since SetLeverColliders turns a dial on only
        // for a lever that is down. In the other order the dial would stay off and could not be
        // turned to a listed position.
        SetPlacedLeversColliders(true);
        _leverInAction = false;
        StageManager::Instance()->SetCanTransitionStage(true);
        return;
    }
    if (!Holds(lever.defaultState, lever.angularLever)) return;
    cancelLever(true);
    // The stored moves are still those of the pull, so they are reversed in place and the dial is
    // not read again. A pull that gave LEFT and DOWN is undone by RIGHT and UP.
    lever.currentAnimationMoveA_Blocks = getOppositeDirection(lever.currentAnimationMoveA_Blocks);
    lever.currentAnimationMoveB_Blocks = getOppositeDirection(lever.currentAnimationMoveB_Blocks);
    StartRoutine(moveSelectorToObject(lever.mainSelector, lever.defaultStateSelector));
}

void CH4_WallDrawerMiniGameAnimator::cancelLever(bool isInDefaultState) {
    InputActionManager::Instance()->CancelCurrentAll();
    // The state flips when the movement is accepted, not when the marker arrives, so the check at
    // the end of the travel already sees the lever in its new state.
    _currentLever->isInDefaultState = isInDefaultState;
    SetPlacedLeversColliders(false);
}

void CH4_WallDrawerMiniGameAnimator::SetLeverColliders(LeverInfo& lever, bool enabled) {
    if (lever.actionObject) lever.actionObject->SetEnabled(enabled);
    // The dial of a lever that is up stays off, so it can only be turned through this collider
    // after the lever is pushed back. Switching off applies in either state.
    if (lever.selector && (!enabled || lever.isInDefaultState)) lever.selector->SetEnabled(enabled);
}

void CH4_WallDrawerMiniGameAnimator::SetPlacedLeversColliders(bool enabled) {
    if (_controllerAInPlace) SetLeverColliders(leverA, enabled);
    if (_controllerBInPlace) SetLeverColliders(leverB, enabled);
}

engine::Transform* CH4_WallDrawerMiniGameAnimator::getTransformToMoveBySelector(const ActionAnimatorTriggerMovableAngular* angularSelector) {
    if (!angularSelector) return nullptr;
    const float phase = angularSelector->CurrentPhase();
    for (const SelectorPhaseInfo& position : selectorPhases) {
        // The first matching entry wins, so the order of selectorPhases matters where dial ranges
        // overlap.
        if (!PhaseInfo::IsInPhaseRange(position.phaseInfo.get(), phase)) continue;
        const bool isA = _currentLever == &leverA;
        const SelectorPhaseMoves& moves = isA ? position.leverA : position.leverB;
        // Finding the target also stores the moves on _currentLever, which therefore has to be set
        // before this call. The end of the travel and a later push back both read them from there.
        _currentLever->currentAnimationMoveA_Blocks = moves.animatorBlockAMove;
        _currentLever->currentAnimationMoveB_Blocks = moves.animatorBlockBMove;
        return isA ? position.moveToSelectorA.get() : position.moveToSelectorB.get();
    }
    return nullptr;
}

void CH4_WallDrawerMiniGameAnimator::setAnimatorTrigger(engine::Animator* animator, Moves move) {
    if (animator) animator->SetTrigger(MoveName(move));
}

bool CH4_WallDrawerMiniGameAnimator::StepMarker(engine::Transform* selector, const engine::Transform* moveTo, engine::Vector3 start,
                                                float duration, float& elapsed) const {
    if (!selector || !moveTo) return false;
    // Avoids dividing by zero below; the marker goes straight to the curve's end value and the
    // caller's loop ends without a wait.
    if (duration <= 0.0f) {
        Logging::LogBugReport("CH4_WallDrawerMiniGameAnimator " + gameObject()->name() + ": marker movement time is 0, the marker jumps",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
        selector->SetPosition(engine::Vector3::LerpUnclamped(start, moveTo->position(), phaseCurve.Evaluate(1.0f)));
        return false;
    }
    // The step that reaches the end still returns true, so the caller waits one more frame before
    // it goes on.
    if (elapsed >= duration) return false;
    elapsed += engine::Time::deltaTime();
    // With a duration of 2 s and 0.5 s elapsed, t is 0.25 and a linear curve puts the marker a
    // quarter of the way. Only t is clamped: a curve value above 1 carries the marker past the
    // target.
    const float t = engine::Mathf::Clamp01(elapsed / duration);
    selector->SetPosition(engine::Vector3::LerpUnclamped(start, moveTo->position(), phaseCurve.Evaluate(t)));
    return true;
}

engine::Routine CH4_WallDrawerMiniGameAnimator::moveSelectorToObject(engine::Ref<engine::Transform> selector,
                                                                    engine::Ref<engine::Transform> moveTo) {
    StageManager::Instance()->SetCanTransitionStage(false);
    _leverInAction = true;
    // The zero start is never used, because StepMarker returns false at once for a missing marker.
    // The travel is then skipped, but the blocks still move.
    const engine::Vector3 start = selector ? selector->position() : engine::Vector3::Zero();
    AudioManager::Instance()->PlayAudioSound(MovingSelectorSound);
    float elapsed = 0.0f;
    while (StepMarker(selector.get(), moveTo.get(), start, DefaultMovementDurationSelector, elapsed))
        co_await engine::WaitForEndOfFrame{};
    // The blocks start only after the marker's travel has ended, both groups in the same frame.
    setAnimatorTrigger(animatorBlocksA.get(), _currentLever->currentAnimationMoveA_Blocks);
    setAnimatorTrigger(animatorBlocksB.get(), _currentLever->currentAnimationMoveB_Blocks);
    // This routine leaves _leverInAction set; IsMGFinished is what clears it when the puzzle is
    // not solved yet.
    CheckEndMG();
    StageManager::Instance()->SetCanTransitionStage(true);
}

engine::Routine CH4_WallDrawerMiniGameAnimator::moveToObjectFinish(engine::Ref<engine::Transform> selector,
                                                                  engine::Ref<engine::Transform> moveTo) {
    const engine::Vector3 start = selector ? selector->position() : engine::Vector3::Zero();
    float elapsed = 0.0f;
    while (StepMarker(selector.get(), moveTo.get(), start, DefaultMovementDurationSelectorFinish, elapsed))
        co_await engine::WaitForEndOfFrame{};
    // The dials wait for the marker's travel, whereas the levers are sent back as soon as the
    // puzzle is solved.
    moveLeverToDefault(leverA.angularSelector.get(), true);
    moveLeverToDefault(leverB.angularSelector.get(), true);
}

void CH4_WallDrawerMiniGameAnimator::moveLeverToDefault(ActionAnimatorTriggerMovableAngular* angularA, bool isSelector) {
    if (!angularA) return;
    // The scene's own snaps must go first, or the piece could settle at one of them instead of the
    // end chosen here. Nothing in this class restores them, so this suits only the solved state.
    angularA->Snaps().clear();
    angularA->ImmediateTriggers().clear();
    if (isSelector) {
        // A dial at exactly 0.5 goes to 0.
        angularA->Snaps().push_back(SnapRange(0.0f, 0.5f, 0.0f));
        // Reaches from 0.5 up to 1, so a dial at 0.7 goes on to 1 instead of turning back.
        angularA->Snaps().push_back(SnapRange(1.0f, 0.0f, 0.5f));
    } else {
        // Covers nearly the whole turn, so a lever at 0.4 or at 0.9 goes to 0 alike.
        angularA->Snaps().push_back(SnapRange(0.0f, 0.99999f, 0.0f));
    }
    // Off its resting place, so its own motion snaps it to the new target.
    angularA->AddAngleToCurrentDeltaEvent(-1.0f);
}

bool CH4_WallDrawerMiniGameAnimator::IsMGFinished() {
    auto blockBRight = [](const LeverInfo& lever) {
        return lever.currentAnimationMoveB_Blocks == Moves::DOWN || lever.currentAnimationMoveB_Blocks == Moves::RIGHT;
    };
    // Block group A must have moved LEFT twice and group B DOWN or RIGHT each time, for example
    // LEFT and DOWN from one lever, LEFT and RIGHT from the other. Both levers must also be up:
    // undoing a RIGHT stores LEFT, so the moves alone could match with a lever down.
    const bool solved = !leverA.isInDefaultState && !leverB.isInDefaultState && leverA.currentAnimationMoveA_Blocks == Moves::LEFT &&
                        leverB.currentAnimationMoveA_Blocks == Moves::LEFT && blockBRight(leverA) && blockBRight(leverB);
    if (solved) {
        // Open for good: the markers go home, levers and dials to their ends, lever events stay ignored.
        StartRoutine(moveToObjectFinish(leverA.mainSelector, leverA.defaultStateSelector));
        StartRoutine(moveToObjectFinish(leverB.mainSelector, leverB.defaultStateSelector));
        moveLeverToDefault(leverA.angularLever.get(), false);
        moveLeverToDefault(leverB.angularLever.get(), false);
        return true;
    }
    // Not solved: hands the placed levers back to the player and accepts lever events again.
    SetPlacedLeversColliders(true);
    _leverInAction = false;
    return false;
}

// Acts whatever _controllerAInPlace says, unlike SetPlacedLeversColliders.
void CH4_WallDrawerMiniGameAnimator::REFLNODE_enableColliderLeverA(bool enabled) { SetLeverColliders(leverA, enabled); }

void CH4_WallDrawerMiniGameAnimator::REFLNODE_enableColliderLeverB(bool enabled) { SetLeverColliders(leverB, enabled); }

// Only records the flag; the colliders follow at the next SetPlacedLeversColliders call.
void CH4_WallDrawerMiniGameAnimator::REFLNODE_setControllerAInPlace(bool flag) { _controllerAInPlace = flag; }

void CH4_WallDrawerMiniGameAnimator::REFLNODE_setControllerBInPlace(bool flag) { _controllerBInPlace = flag; }

}  // namespace game
