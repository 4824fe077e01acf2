/*
 * Tracks which element sits in which slot of several overlapping discs and compares the result
 * with the accepted elements. A grab records the disc and parents its elements to the grip; the
 * snap start then switches the grips off, and the snap end turns the new phase into a direction by
 * which MoveElements shifts the slots. Each disc's lastUsedPhase and each slot's lastElement carry
 * this state from one turn to the next. They are seeded in Awake, so the discs must be set before
 * it runs.
 */
#include "puzzles/ch3/ch3_work_bench_circles_mini_game.h"

#include <algorithm>
#include <array>

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "foundation/logging.h"
#include "objects/action_object.h"

namespace game {

namespace {

using Phase = CH3_WorkBench_CirclesMiniGame::MovingMechanism::Phase;
using SlotPosition = CH3_WorkBench_CirclesMiniGame::SlotMechanism::SlotPosition;

bool AnyHolds(const CH3_WorkBench_CirclesMiniGame::PhaseList& ranges, float phase) {
    return std::any_of(ranges.begin(), ranges.end(), [phase](const auto& r) { return PhaseInfo::IsInPhaseRange(r.get(), phase); });
}

CH3_WorkBench_CirclesMiniGame::SlotMechanism* SlotAt(std::vector<CH3_WorkBench_CirclesMiniGame::SlotMechanism>& slots,
                                                     SlotPosition position) {
    for (auto& slot : slots)
        if (slot.position == position) return &slot;
    return nullptr;
}

}  // namespace

// Skipping lastUsedPhase means that a disc which snaps back to where it was reports no move. When
// nothing matches, found is left untouched.
bool CH3_WorkBench_CirclesMiniGame::MovingMechanism::FindNewPhase(float phase, Phase& found) const {
    const std::array<std::pair<Phase, const PhaseList*>, 4> positions{
        {{Phase::X, &phasesX}, {Phase::Y, &phasesY}, {Phase::C, &phasesC}, {Phase::D, &phasesD}}};
    for (const auto& [position, ranges] : positions) {
        if (position != lastUsedPhase && AnyHolds(*ranges, phase)) {
            found = position;
            return true;
        }
    }
    return false;
}

CH3_WorkBench_CirclesMiniGame::Direction CH3_WorkBench_CirclesMiniGame::DirectionOf(Phase last, Phase next) {
    // Adding 4 keeps the difference from going negative across the wrap: from D to X it is (0 - 3
    // + 4) % 4 = 1, Left, and from X to D it is 3, Right. Equal positions give 0 and so Unknown.
    switch ((static_cast<int>(next) - static_cast<int>(last) + 4) % 4) {
        case 1: return Direction::Left;
        case 2: return Direction::Double;
        case 3: return Direction::Right;
        default: return Direction::Unknown;
    }
}

const CH3_WorkBench_CirclesMiniGame::MovingMechanism* CH3_WorkBench_CirclesMiniGame::CurrentMovingMechanism() const {
    return currentMovingMechanism >= 0 ? &movingMechanisms[static_cast<std::size_t>(currentMovingMechanism)] : nullptr;
}

void CH3_WorkBench_CirclesMiniGame::Awake() {
    Base_MG_ActionAnimator::Awake();
    for (MovingMechanism& disc : movingMechanisms) {
        // The first turn is measured from this position, so initPhase has to match the way the
        // disc really stands at the start.
        disc.lastUsedPhase = disc.InitPhase();
        for (SlotMechanism& slot : disc.slots) slot.lastElement = slot.initElement;
        if (ActionAnimatorTriggerMovableAngular* turn = disc.AngularAnimator()) {
            _snapSubscriptions.Add(turn->AnimatorSnapStart.Subscribe([this](auto*, bool) { SetGripColliders(false); }));
            _snapSubscriptions.Add(turn->AnimatorSnapEnd.Subscribe([this](auto*, bool) { DiscSnapEnd(); }));
        }
    }
}

void CH3_WorkBench_CirclesMiniGame::OnDestroy() {
    _snapSubscriptions.Clear();  // the discs may outlive this component
    Base_MG_ActionAnimator::OnDestroy();
}

void CH3_WorkBench_CirclesMiniGame::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    if (!from) return;
    for (std::size_t i = 0; i < movingMechanisms.size(); ++i) {
        MovingMechanism& disc = movingMechanisms[i];
        if (!disc.AngularAnimator() || disc.AngularAnimator()->AnimatedActionObject() != from) continue;
        // Kept until another disc's grip is grabbed, because the snap end comes later and carries
        // no usable disc of its own here. An object that is no disc's grip leaves the index as it
        // was.
        currentMovingMechanism = static_cast<int>(i);
        // The elements turn with the grip.
        for (SlotMechanism& slot : disc.slots)
            if (engine::Transform* element = slot.lastElement.get()) element->SetParent(from->transform(), true);
        return;
    }
}

// Covers the grips of all discs, not just the turning one, so that a neighbour cannot be grabbed
// while a shared element is still on its way.
void CH3_WorkBench_CirclesMiniGame::SetGripColliders(bool enabled) {
    for (MovingMechanism& disc : movingMechanisms) {
        ActionObject* grip = disc.AngularAnimator() ? disc.AngularAnimator()->AnimatedActionObject() : nullptr;
        if (engine::Collider* collider = grip ? grip->ActionObjectCollider() : nullptr) collider->SetEnabled(enabled);
    }
}

// Every snap end, of any disc, is judged by the phase of the disc grabbed last.
void CH3_WorkBench_CirclesMiniGame::DiscSnapEnd() {
    if (currentMovingMechanism >= 0) {
        MovingMechanism& disc = movingMechanisms[static_cast<std::size_t>(currentMovingMechanism)];
        Phase next = disc.lastUsedPhase;
        if (disc.AngularAnimator() && disc.FindNewPhase(disc.AngularAnimator()->CurrentPhase(), next)) {
            const Direction direction = DirectionOf(disc.lastUsedPhase, next);
            // Recorded only after DirectionOf has used the old position; the other way round, each
            // turn would come out as Unknown.
            disc.lastUsedPhase = next;
            MoveElements(disc, direction);
        }
    }
    // Also reached when the disc went back to its old position, since the grips switched off at
    // the snap start are switched on again in IsMGFinished.
    CheckEndMG();
}

void CH3_WorkBench_CirclesMiniGame::MoveElements(MovingMechanism& disc, Direction direction) {
    SlotMechanism* top = SlotAt(disc.slots, SlotPosition::TOP);
    SlotMechanism* right = SlotAt(disc.slots, SlotPosition::RIGHT);
    SlotMechanism* bottom = SlotAt(disc.slots, SlotPosition::BOTTOM);
    SlotMechanism* left = SlotAt(disc.slots, SlotPosition::LEFT);
    // Tested before anything is written, so an incomplete disc keeps its elements as they were
    // instead of being half shifted.
    if (!top || !right || !bottom || !left) {
        Logging::LogBugReport("CH3_WorkBench_CirclesMiniGame " + gameObject()->name() +
                                  ": a disc lacks one of its four slots, its elements are not moved",
                              LoggingTagsEnum::ERROR, LoggingPriorityEnum::ERROR);
        return;
    }
    // Copies are needed because the assignments below form a cycle: without them a slot would be
    // overwritten before its old element had been passed on.
    const engine::Ref<engine::Transform> t = top->lastElement, r = right->lastElement, b = bottom->lastElement, l = left->lastElement;
    switch (direction) {
        // With A, B, C, D at top, right, bottom and left, Left gives B, C, D, A, Right gives D, A,
        // B, C and Double gives C, D, A, B.
        case Direction::Left: top->lastElement = r, right->lastElement = b, bottom->lastElement = l, left->lastElement = t; break;
        case Direction::Right: top->lastElement = l, right->lastElement = t, bottom->lastElement = r, left->lastElement = b; break;
        case Direction::Double: top->lastElement = b, right->lastElement = l, bottom->lastElement = t, left->lastElement = r; break;
        case Direction::Unknown: return;
    }
    // Runs after all four slots have their new elements, so the neighbour receives the final ones.
    // Only its matching slot is written; its lastUsedPhase and its other slots stay, since that
    // disc has not turned.
    for (SlotMechanism* slot : {top, right, bottom, left}) {
        if (!slot->sharedAngular) continue;
        auto other = std::find_if(movingMechanisms.begin(), movingMechanisms.end(),
                                  [slot](const MovingMechanism& d) { return d.AngularAnimator() == slot->sharedAngular.get(); });
        if (other == movingMechanisms.end()) continue;
        for (SlotMechanism& shared : other->slots)
            if (shared.position == slot->sharedPosition) shared.lastElement = slot->lastElement;
    }
}

bool CH3_WorkBench_CirclesMiniGame::IsMGFinished() {
    for (const MovingMechanism& disc : movingMechanisms) {
        for (const SlotMechanism& slot : disc.slots) {
            // An empty slot is never accepted, and neither is one whose finalElements list is
            // empty, so every slot needs at least one entry there for the puzzle to be solvable.
            const bool accepted = std::any_of(slot.finalElements.begin(), slot.finalElements.end(),
                                              [&slot](const auto& e) { return e && e.get() == slot.lastElement.get(); });
            if (!accepted) {
                SetGripColliders(true);
                return false;
            }
        }
    }
    // On this path the grips are not touched, so after the solving turn they stay off as the snap
    // start left them.
    return true;
}

}  // namespace game
