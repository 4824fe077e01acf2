/*
 * Routes each drag to one of three discs or to the line network, and passes locks between them.
 * InitActionAnimation picks the target and keeps it in _lastAnimator, to which the update and
 * finish calls forward. A disc that starts with a lock at its pick-up place makes it a child and
 * remembers it in a placeholder. Finisher later writes the lock's new line and phase into its
 * network entry and reparents it. It runs at the end of a drag and at every reported stop, but
 * acts only once everything is at rest.
 */
#include "puzzles/ch4/ch4_tank_lock_mini_game_action_animator.h"

#include <algorithm>

#include "engine/transform.h"
#include "foundation/logging.h"
#include "progress/stages/stage_manager.h"
#include "puzzles/contract/minigame_pieces.h"

namespace game {

namespace {

// False for an empty list: an empty BlockageList blocks nothing, while empty TestedPhases never
// let a lock move.
bool InAnyRange(const CH4_TankLockMiniGameActionAnimator::PhaseList& ranges, float phase) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [phase](const std::shared_ptr<PhaseInfo>& range) { return PhaseInfo::IsInPhaseRange(range.get(), phase); });
}

// Compares the place recorded in the network entry, not the transform, so a lock riding on a disc
// still counts as standing where it was picked up until Finisher updates the entry.
template <typename EntryT>
bool StandsAt(const EntryT& entry, const std::string& line, const PhaseInfo* range) {
    return entry.LastLine() == line && PhaseInfo::IsInPhaseRange(range, entry.LastPhase());
}

// Lowered when a drag finds a target and raised again by Finisher, so it stays down through the
// drag and the settling after it.
void SetCanTransitionStage(bool value) { StageManager::Instance()->SetCanTransitionStage(value); }

}  // namespace

void CH4_TankLockMiniGameActionAnimator::Awake() {
    Base_MG_ActionAnimator::Awake();
    auto onStop = [this](ActionAnimatorTriggerBase* animator) { AnythingStoppedMoving(animator); };
    // The network and the discs share one handler, because any of them may be the last to stop.
    if (MultiLinearMultiObject) _stops.Add(MultiLinearMultiObject->ObjectStoppedMovingEvent.Subscribe(onStop));
    for (ActionAnimatorTriggerMovableAngular* disc : {DisctTopAnimator.get(), DisctMidAnimator.get(), DisctBotAnimator.get()})
        if (disc) _stops.Add(disc->ObjectTroppedMovingEvent.Subscribe(onStop));
    AssignDefaultDiscSnaps();
}

void CH4_TankLockMiniGameActionAnimator::OnDestroy() {
    _stops.Clear();  // the discs and the network may stop before this component is freed
    Base_MG_ActionAnimator::OnDestroy();
}

// Points into the network's own vector, so writes through it change the network's record. Null
// when no network is set.
std::vector<CH4_TankLockMiniGameActionAnimator::Entry>* CH4_TankLockMiniGameActionAnimator::Entries() const {
    return MultiLinearMultiObject ? &MultiLinearMultiObject->mulLinearObjects : nullptr;
}

void CH4_TankLockMiniGameActionAnimator::AssignDefaultDiscSnaps() {
    const std::pair<ActionAnimatorTriggerMovableAngular*, const PhaseList*> discs[] = {
        {DisctTopAnimator.get(), &TopDiscDefaultSnaps}, {DisctMidAnimator.get(), &MidDiscDefaultSnaps}, {DisctBotAnimator.get(), &BotDiscDefaultSnaps}};
    for (const auto& [disc, defaults] : discs)
        if (disc) disc->SetSnaps(*defaults);  // a copy: the defaults stay as they are
}

// The first variation in list order wins where ranges overlap. The result points into the given
// list and is good only while that list is unchanged.
const CH4_TankLockMiniGameActionAnimator::DiscVariation* CH4_TankLockMiniGameActionAnimator::FindDiscVariation(
    const ActionAnimatorTriggerMovableAngular* disc, const std::vector<DiscVariation>& variations) const {
    if (!disc) return nullptr;
    const float phase = disc->CurrentPhase();
    for (const DiscVariation& variation : variations)
        if (InAnyRange(variation.DefinitionOfPosition, phase)) return &variation;
    return nullptr;
}

// Dereferences the disc at once, so callers must have checked it for null.
void CH4_TankLockMiniGameActionAnimator::ReportNoVariation(const ActionAnimatorTriggerMovableAngular* disc, const char* when) const {
    Logging::LogBugReport("CH4_TankLockMiniGameActionAnimator " + gameObject()->name() + ": disc " + disc->gameObject()->name() +
                              " rests at phase " + std::to_string(disc->CurrentPhase()) + " where it has no variation; " + when,
                          LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
}

bool CH4_TankLockMiniGameActionAnimator::IsEverythingFinishedMoving() const {
    if (MultiLinearMultiObject && !MultiLinearMultiObject->FreeToStartAnimation()) return false;
    for (const ActionAnimatorTriggerMovableAngular* disc : {DisctTopAnimator.get(), DisctMidAnimator.get(), DisctBotAnimator.get()}) {
        if (!disc) continue;
        if (disc->InInputManagerInfluence()) return false;
        bool inFinish = false;
        // A disc holds the result back only while it is above a snapping position and inFinish is
        // still false.
        if (disc->IsAboveSnappingPosition(inFinish) && !inFinish) return false;
    }
    return true;
}

// Without a network or a line with this ID the answer is false, so the middle disc is not held
// back.
bool CH4_TankLockMiniGameActionAnimator::MultilinearInCollision_VerMain() const {
    const ActionAnimatorTriggerMovableLinear* line =
        MultiLinearMultiObject ? MultiLinearMultiObject->FindActionAnimatorInInGameListBytID("VerMain") : nullptr;
    return line && line->IsInAnyCollision();
}

bool CH4_TankLockMiniGameActionAnimator::StarterMultilinear(ActionObject* from) const {
    const std::vector<Entry>* entries = Entries();
    if (!entries || !from) return false;
    const auto entry = std::find_if(entries->begin(), entries->end(), [from](const Entry& e) { return e.actionObject.get() == from; });
    // A lock with no entry, or with no line recorded in it, can't be slid.
    if (entry == entries->end() || entry->LastLine().empty()) return false;
    for (const MultilinearMovementCondition& condition : MultilinearMovementConditions) {
        // The first condition that names the line decides alone, and later ones for the same line
        // are not read. If its disc is unset, the lock is refused.
        if (condition.LineFromMultilinear != entry->LastLine()) continue;
        return condition.DiscForTest && InAnyRange(condition.TestedPhases, condition.DiscForTest->CurrentPhase());
    }
    return true;  // no condition names the line: the lock moves freely
}

// Prepares a disc for turning and tells whether it may start. The disc's phase selects a
// variation, which names the line that meets the disc, the phases on it that block the turn and
// the phase at which a lock is picked up. On success a lock may now be a child of the disc root
// and the snaps may have been replaced; Finisher undoes both once all is at rest.
bool CH4_TankLockMiniGameActionAnimator::StartedGeneral(engine::Ref<ActionAnimatorTriggerMovableAngular>& discAnimator,
                                                        engine::Ref<ActionObject>& actionObjectPlaceholder,
                                                        std::vector<DiscVariation>& discVariations, engine::Ref<engine::GameObject>& discRoot) {
    ActionAnimatorTriggerMovableAngular* disc = discAnimator.get();
    if (!disc) return false;
    const DiscVariation* variation = FindDiscVariation(disc, discVariations);
    if (!variation) {
        ReportNoVariation(disc, "it is not turned");
        return false;
    }
    std::vector<Entry>* entries = Entries();
    // With no network there are no entries that could block the disc or be carried.
    if (!entries) return true;
    const std::string& line = variation->NameOfLineFromMultilinear;
    // All entries are checked for blockage before any lock is attached, so a refusal here leaves
    // parents, placeholder and snaps as they were.
    for (const Entry& entry : *entries) {
        if (entry.LastLine() != line) continue;
        if (InAnyRange(variation->BlockageList, entry.LastPhase())) return false;
    }
    for (const Entry& entry : *entries) {
        if (!StandsAt(entry, line, variation->SpecificPhaseOnLine.get())) continue;
        actionObjectPlaceholder = entry.actionObject;
        if (ActionObject* carried = actionObjectPlaceholder.get())
            carried->transform()->SetParent(discRoot ? discRoot->transform() : nullptr, true);
        break;
    }
    if (!actionObjectPlaceholder) return true;  // the disc turns empty
    // While another lock stands in its way, the disc may stop only where the override says.
    for (const DiscSnapsOverride& snapsOverride : variation->SnapOverrides) {
        // Override order ranks before entry order: if locks match both the first and the second
        // override, the first one's snaps are used. The carried lock's own entry is tested as
        // well, still with its place from before the turn.
        for (const Entry& entry : *entries) {
            if (!StandsAt(entry, snapsOverride.LineFromMultilinear, snapsOverride.SpecificPhaseOnLine.get())) continue;
            disc->SetSnaps(snapsOverride.SnapsOverride);
            return true;
        }
    }
    return true;
}

void CH4_TankLockMiniGameActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    // Cleared before any early return, so that the update and finish calls of a refused press have
    // no target to forward to.
    _lastAnimator = nullptr;
    if (!IsEverythingFinishedMoving() || !from) return;  // absorbed: nothing moves
    const bool movingLock = std::any_of(MovingLocksList.begin(), MovingLocksList.end(),
                                        [from](const engine::Ref<ActionObject>& lock) { return lock.get() == from; });
    // An object that is neither a moving lock nor one of the three disc objects leaves the target
    // null, and the press does nothing.
    if (!movingLock) {
        if (from == DisctTopActionObject.get()) {
            if (StartedGeneral(DisctTopAnimator, _aoInTopDisc, TopDiscVariations, DisctTopRoot)) _lastAnimator = DisctTopAnimator.get();
        } else if (from == DisctMidActionObject.get()) {
            // A lock pressed against an obstacle on the main line keeps the middle disc still.
            if (!MultilinearInCollision_VerMain() && StartedGeneral(DisctMidAnimator, _aoInMidDisc, MidDiscVariations, DisctMidRoot))
                _lastAnimator = DisctMidAnimator.get();
        } else if (from == DisctBotActionObject.get()) {
            if (StartedGeneral(DisctBotAnimator, _aoInBotDisc, BotDiscVariations, DisctBotRoot)) _lastAnimator = DisctBotAnimator.get();
        }
    } else if (StarterMultilinear(from)) {
        _lastAnimator = MultiLinearMultiObject.get();
    }
    // The stage flag drops only for an accepted drag. A refused press leaves it as it was.
    if (ActionAnimatorBase* target = _lastAnimator.get()) {
        target->InitActionAnimation(firstPointOnInputPlane, from);
        SetCanTransitionStage(false);
    }
}

void CH4_TankLockMiniGameActionAnimator::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    Base_MG_ActionAnimator::UpdateActionAnimation(newInputPlanePoint, from);
    if (ActionAnimatorBase* target = _lastAnimator.get()) target->UpdateActionAnimation(newInputPlanePoint, from);
}

void CH4_TankLockMiniGameActionAnimator::FinishingActionAnimation(ActionObject* from) {
    SetAnimatedActionObject(nullptr);
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    if (ActionAnimatorBase* target = _lastAnimator.get()) target->FinishingActionAnimation(from);
    // The piece may still be settling on a snap after the drag. Finisher then returns early here,
    // and the stop event calls it again through AnythingStoppedMoving.
    _lastAnimator = nullptr;
    Finisher();
}

void CH4_TankLockMiniGameActionAnimator::AnythingStoppedMoving(ActionAnimatorTriggerBase*) { Finisher(); }

// May run several times for one move. Once a lock has been handed over its placeholder is null, so
// a further run only repeats the flag, the network reset, the default snaps and the end check.
void CH4_TankLockMiniGameActionAnimator::Finisher() {
    if (!IsEverythingFinishedMoving()) return;
    SetCanTransitionStage(true);
    if (MultiLinearMultiObject) MultiLinearMultiObject->SetActionObjectOnLinearAnimators(nullptr);
    // Drops any override StartedGeneral set for the finished turn, so that the next turn starts
    // from the defaults.
    AssignDefaultDiscSnaps();
    FinisherOnDiscsGeneral(_aoInTopDisc, DisctTopAnimator, TopDiscVariations);
    FinisherOnDiscsGeneral(_aoInMidDisc, DisctMidAnimator, MidDiscVariations);
    FinisherOnDiscsGeneral(_aoInBotDisc, DisctBotAnimator, BotDiscVariations);
    // Must follow the three hand-overs, because IsMGFinished reads the lines and phases they
    // write.
    CheckEndMG();
}

// Hands a carried lock over to the line where its disc came to rest. If a disc picks up a lock
// from line A and stops in a variation that names line B, the lock's entry now says B, at the
// phase of that variation's SpecificPhaseOnLine.
void CH4_TankLockMiniGameActionAnimator::FinisherOnDiscsGeneral(engine::Ref<ActionObject>& actionObjectPlaceholder,
                                                                engine::Ref<ActionAnimatorTriggerMovableAngular>& discAnimator,
                                                                std::vector<DiscVariation>& discVariations) {
    ActionObject* carried = actionObjectPlaceholder.get();
    if (!carried) return;
    const DiscVariation* variation = FindDiscVariation(discAnimator.get(), discVariations);
    // The lock stays a child of the disc and the placeholder stays set, so a later Finisher run
    // tries the hand-over again.
    if (!variation) {
        if (discAnimator) ReportNoVariation(discAnimator.get(), "it keeps its lock");
        return;
    }
    if (std::vector<Entry>* entries = Entries()) {
        for (Entry& entry : *entries) {
            if (entry.actionObject.get() != carried) continue;
            entry.SetLastLine(variation->NameOfLineFromMultilinear);
            // A variation without a specific phase puts the lock at phase 0 of the line.
            entry.SetLastPhase(variation->SpecificPhaseOnLine ? variation->SpecificPhaseOnLine->Phase() : 0.0f);
            break;
        }
    }
    carried->transform()->SetParent(MinigameRoot ? MinigameRoot->transform() : nullptr, true);
    // Ends the carrying: from here on EnterCollider no longer picks this disc for contacts.
    actionObjectPlaceholder = nullptr;
}

bool CH4_TankLockMiniGameActionAnimator::IsMGFinished() {
    const std::vector<Entry>* entries = Entries();
    // Without a network no condition can be held, so only an empty list counts as solved.
    if (!entries) return FinishConditons.empty();
    // A single lock in a wrong place vetoes the solution, even when all required places are
    // filled.
    for (const FinishCondition& wrong : FinishConditonsWrong)
        for (const Entry& entry : *entries)
            if (StandsAt(entry, wrong.LineFromMultilinear, wrong.WhereOnLine.get())) return false;
    for (const FinishCondition& condition : FinishConditons) {
        // Any lock may fill a required place, as the entry's object is not compared.
        const bool held = std::any_of(entries->begin(), entries->end(), [&condition](const Entry& entry) {
            return StandsAt(entry, condition.LineFromMultilinear, condition.WhereOnLine.get());
        });
        if (!held) return false;
    }
    return true;
}

void CH4_TankLockMiniGameActionAnimator::EnterCollider(ActionObject* fromActionObject, engine::Collider* other) {
    // The filled placeholder chooses the receiver, not the object that touched: top disc first,
    // then middle, then bottom, and the network only when none of them takes the contact.
    Base_MG_ActionAnimator::EnterCollider(fromActionObject, other);
    // A carried lock that touches an obstacle stops its disc; a sliding one stops on its line.
    if (_aoInTopDisc && DisctTopAnimator) DisctTopAnimator->EnterCollider(fromActionObject, other);
    else if (_aoInMidDisc && DisctMidAnimator) DisctMidAnimator->EnterCollider(fromActionObject, other);
    else if (_aoInBotDisc && DisctBotAnimator) DisctBotAnimator->EnterCollider(fromActionObject, other);
    else if (MultiLinearMultiObject) MultiLinearMultiObject->EnterCollider(fromActionObject, other);
}

void CH4_TankLockMiniGameActionAnimator::SetPieceColliders(bool enabled) {
    for (const ActionObject* disc : {DisctTopActionObject.get(), DisctMidActionObject.get(), DisctBotActionObject.get()})
        EnableActionObjectCollider(disc, enabled);
    for (const engine::Ref<ActionObject>& lock : MovingLocksList) EnableActionObjectCollider(lock.get(), enabled);
    EnableColliders(AdditionColliders, enabled);
}

void CH4_TankLockMiniGameActionAnimator::MinigameEnter() {
    Base_MG_ActionAnimator::MinigameEnter();
    SetPieceColliders(true);
}

void CH4_TankLockMiniGameActionAnimator::MinigameExit() {
    // Mirrors MinigameEnter in reverse order: the pieces go off first, then the base class leaves
    // the minigame.
    SetPieceColliders(false);
    Base_MG_ActionAnimator::MinigameExit();
}

}  // namespace game
