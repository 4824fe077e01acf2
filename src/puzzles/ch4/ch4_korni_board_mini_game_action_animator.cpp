/*
 * Moves one main object over a network of lines and turns the knobs it passes. Drag calls go
 * through the base class and on to BoardMultilinear, while collider contacts are matched to a knob
 * descriptor. Entering a knob stores a direction in its descriptor, and leaving compares that with
 * the current direction to decide on a flip. The end of a drag tests the solution, and a restart
 * masks flips for a frame.
 */
#include "puzzles/ch4/ch4_korni_board_mini_game_action_animator.h"

#include "engine/reflection/class_binder.h"

namespace game {

namespace {
const engine::ClassRegistration<Ch4_KorniBoardMiniGameActionAnimator, engine::Script> korniBoardReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_RestartMinigame"), &Ch4_KorniBoardMiniGameActionAnimator::REFLNODE_RestartMinigame);
});

// Null is skipped, so scene references that were left unset can be passed in unchecked.
void Enable(engine::Collider* collider, bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}
}  // namespace

void Ch4_KorniBoardMiniGameActionAnimator::Start() {
    Base_MG_ActionAnimator::Start();
    ActionObject* main = MainActionObject.get();
    if (BoardMultilinear) BoardMultilinear->SetActionObjectOnLinearAnimators(main);
    if (!main) return;
    // The main object's contacts with the knobs reach EnterCollider and ExitCollider.
    main->SetReactToColliders(true);
    // A knob's sphere exists only after that knob's Awake, so a knob without one at this point is
    // left out of the list.
    for (const CH4_KorniBoardKnobDesc& desc : KnobDescriptors)
        if (desc.Knob && desc.Knob->KnobCollider()) main->ReactionColliders().emplace_back(desc.Knob->KnobCollider());
}

ActionAnimatorTriggerMovableLinear* Ch4_KorniBoardMiniGameActionAnimator::CurrentLinear() const {
    const MultiLinerarLineInGameDesc* line = BoardMultilinear ? BoardMultilinear->CurrentLine() : nullptr;
    return line ? line->linearAnimator.get() : nullptr;
}

void Ch4_KorniBoardMiniGameActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    if (BoardMultilinear) BoardMultilinear->InitActionAnimation(firstPointOnInputPlane, from);
}

void Ch4_KorniBoardMiniGameActionAnimator::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    Base_MG_ActionAnimator::UpdateActionAnimation(newInputPlanePoint, from);
    if (BoardMultilinear) BoardMultilinear->UpdateActionAnimation(newInputPlanePoint, from);
}

void Ch4_KorniBoardMiniGameActionAnimator::FinishingActionAnimation(ActionObject* from) {
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    SetAnimatedActionObject(nullptr);
    if (BoardMultilinear) BoardMultilinear->FinishingActionAnimation(from);
    // Comes last, so that the test sees the line and phase the network settled on when the drag
    // ended.
    CheckEndMG();
}

CH4_KorniBoardKnobDesc* Ch4_KorniBoardMiniGameActionAnimator::FindKnobDesc(const engine::Collider* col) {
    if (!col) return nullptr;
    // Walks by reference because EnterCollider writes the direction into the returned element. The
    // pointer is good only until KnobDescriptors is resized.
    for (CH4_KorniBoardKnobDesc& desc : KnobDescriptors)
        if (desc.Knob && desc.Knob->KnobCollider() == col) return &desc;
    return nullptr;
}

void Ch4_KorniBoardMiniGameActionAnimator::EnterCollider(ActionObject* fromActionObject, engine::Collider* other) {
    Base_MG_ActionAnimator::EnterCollider(fromActionObject, other);
    CH4_KorniBoardKnobDesc* desc = FindKnobDesc(other);
    if (!desc) return;
    ActionAnimatorTriggerMovableLinear* current = CurrentLinear();
    // Having no current line counts as a closed knob too. The 0 keeps ExitCollider from flipping
    // the knob, and only in this case is the contact passed on to the network.
    if (!current || current != desc->Knob->OpenLine()) {
        desc->direction = 0.0f;
        if (BoardMultilinear) BoardMultilinear->EnterCollider(fromActionObject, other);  // stopped at the closed knob
        return;
    }
    desc->direction = current->DirectionOfMovement();
}

void Ch4_KorniBoardMiniGameActionAnimator::ExitCollider(ActionObject* fromActionObject, engine::Collider* other) {
    Base_MG_ActionAnimator::ExitCollider(fromActionObject, other);
    CH4_KorniBoardKnobDesc* desc = FindKnobDesc(other);
    if (!desc) return;
    // Passed through the way it came in: the knob turns. Backed out again: it stays.
    const ActionAnimatorTriggerMovableLinear* current = CurrentLinear();
    // Entered with direction 1 and left with 1, the knob flips; left with -1, it stays. The stored
    // value remains until the next entry overwrites it.
    if (desc->direction != 0.0f && current && current->DirectionOfMovement() == desc->direction && !_ignoreUnwantedFlip)
        desc->Knob->Flip();
}

bool Ch4_KorniBoardMiniGameActionAnimator::IsMGFinished() {
    const ActionAnimatorTriggerMovableLinear* current = CurrentLinear();
    // Both the line and the phase must match, since the same phase on another line means another
    // place on the board.
    return current && current == FinalLinearAnimator.get() && PhaseInfo::IsInPhaseRange(FinalAnimatorPhase.get(), current->CurrentPhase());
}

void Ch4_KorniBoardMiniGameActionAnimator::REFLNODE_RestartMinigame() {
    if (BoardMultilinear) BoardMultilinear->ResetToStartPosition(true);
    for (const CH4_KorniBoardKnobDesc& desc : KnobDescriptors)
        if (desc.Knob) desc.Knob->InstantRestartToStartingPosition();
    // The mask must be up before the jump below ends any knob contact; otherwise a direction
    // stored earlier could flip a knob that has just been reset.
    StartRoutine(IgnoreUnwantedFlipRoutine());
    if (MainActionObject && StartingMainObjectPosition)
        MainActionObject->transform()->SetPosition(StartingMainObjectPosition->position());
}

engine::Routine Ch4_KorniBoardMiniGameActionAnimator::IgnoreUnwantedFlipRoutine() {
    _ignoreUnwantedFlip = true;
    co_await engine::WaitForNextFrame{};
    _ignoreUnwantedFlip = false;
}

// Needed on entry because the knob spheres are created disabled, and without them no contact would
// reach the descriptors.
void Ch4_KorniBoardMiniGameActionAnimator::SetColliders(bool enabled) {
    if (MainActionObject) Enable(MainActionObject->ActionObjectCollider(), enabled);
    for (const CH4_KorniBoardKnobDesc& desc : KnobDescriptors)
        if (desc.Knob) Enable(desc.Knob->KnobCollider(), enabled);
    Enable(MainActionObjectColliderReference.get(), enabled);
    Enable(ResetBtnCollider.get(), enabled);
}

void Ch4_KorniBoardMiniGameActionAnimator::MinigameEnter() {
    Base_MG_ActionAnimator::MinigameEnter();
    SetColliders(true);
}

void Ch4_KorniBoardMiniGameActionAnimator::MinigameExit() {
    Base_MG_ActionAnimator::MinigameExit();
    SetColliders(false);
}

}  // namespace game
