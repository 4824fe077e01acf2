/*
 * Splits one stream of grab input between two movers: the disc's angular animator and the line
 * network that carries the tiles. InitActionAnimation decides whether a grab is accepted, and the
 * update and finish calls follow that decision through two flags, one for the disc and one for
 * refused tiles. Each tile keeps a record of its last line and phase, written on release; the
 * solving test, the disc lock and the next grab all read that record instead of the live line
 * animators. Slot lines are shut when the disc takes a grab and reopened for the position it
 * stands at once it has stopped.
 */
#include "puzzles/ch2/ch2_cabinet_disc_mg_action_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "puzzles/contract/minigame_pieces.h"

namespace game {

// One matching range is enough. Null entries are skipped, and an empty list contains no value.
bool CH2_CabinetDisc_MG_DiscPositionDesc::ContainThisPosition(float value) const {
    return std::any_of(DiscPosition.begin(), DiscPosition.end(),
                       [value](const std::shared_ptr<PhaseInfo>& range) { return range && PhaseInfo::IsInPhaseRange(range.get(), value); });
}

// Line and range must match within the same entry: with A at 0.4 to 0.6 and B at 0.9 to 1, phase
// 0.5 on B is wrong. The recorded line and phase are judged, so during a drag the answer still
// describes the place before the grab.
bool CH2_CabinetDisc_MG_TileDesc::LastPositionIsInCorrect() const {
    return std::any_of(CorrectList.begin(), CorrectList.end(), [this](const CorrectMultilPart& part) {
        return part.CorrectMultilinearPart == LastMultilinearPart &&
               PhaseInfo::IsInPhaseRange(part.CorrectPhaseOnThisPart.get(), LastMultilinearPhase);
    });
}

void CH2_CabinetDisc_MG_ActionAnimator::SetTileInSlotMustBeAtLeast(float phase) {
    // Compared with tile phases, hence the 0 to 1 clamp. At 0, a tile with a phase of zero or more
    // cannot hold the disc.
    _tileInSlotMustBeAtLeast = engine::Mathf::Clamp01(phase);
}

// Wrapping matters near zero: 359 and 2 degrees differ by 3 and pass a tolerance of 5, while plain
// subtraction would give 357. A difference equal to the tolerance fails.
bool CH2_CabinetDisc_MG_ActionAnimator::KontrolaUhla(float uholOdKtorehoPocitam, float testovanyUhol, float stupenVolnosti) {
    return std::fabs(engine::Mathf::DeltaAngle(uholOdKtorehoPocitam, testovanyUhol)) < stupenVolnosti;
}

void CH2_CabinetDisc_MG_ActionAnimator::Start() {
    Base_MG_ActionAnimator::Start();
    // The callback captures this, so the subscription is kept for OnDestroy to end. A disc
    // animator set after Start is not subscribed here.
    if (ActionAnimatorTriggerMovableAngular* disc = _discAngularAnimator.get()) {
        _discStopped = disc->ObjectTroppedMovingEvent.Subscribe(
            [this](ActionAnimatorTriggerBase* animator) { DiscAngularAnimator_ObjectStoppedMovingEvent(animator); });
    }
}

void CH2_CabinetDisc_MG_ActionAnimator::OnDestroy() {
    _discStopped.Reset();  // the disc may stop before this component is freed
    Base_MG_ActionAnimator::OnDestroy();
}

// The release code dereferences the current line and its linear animator with no further checks,
// so both must exist. Disc grabs depend on this test too, although they do not use the lines.
bool CH2_CabinetDisc_MG_ActionAnimator::Ready() const {
    const ActionAnimatorMultiLinear* lines = _tilesMultilinearAnimator.get();
    return lines && lines->CurrentLine() && lines->CurrentLine()->linearAnimator && _discAngularAnimator;
}

// The pointer leads into _allTiles, so it must not be kept across SetAllTiles. Without the null
// test, a tile whose object is unset would match a null argument.
CH2_CabinetDisc_MG_TileDesc* CH2_CabinetDisc_MG_ActionAnimator::FindTile(const ActionObject* object) {
    if (!object) return nullptr;
    for (CH2_CabinetDisc_MG_TileDesc& tile : _allTiles)
        if (tile.TileActionObject.get() == object) return &tile;
    return nullptr;
}

// Returns null while the disc stands between positions. Where ranges overlap, the first position
// in the list wins.
const CH2_CabinetDisc_MG_DiscPositionDesc* CH2_CabinetDisc_MG_ActionAnimator::GetDiscPositionByDiscAnimatorPhase() const {
    const ActionAnimatorTriggerMovableAngular* disc = _discAngularAnimator.get();
    if (!disc) return nullptr;
    const float phase = disc->CurrentPhase();
    for (const CH2_CabinetDisc_MG_DiscPositionDesc& position : _allDiscPositions)
        if (position.ContainThisPosition(phase)) return &position;
    return nullptr;
}

bool CH2_CabinetDisc_MG_ActionAnimator::IsThisLineIDInDiscPositions(const std::string& lineID) const {
    return std::any_of(_allDiscPositions.begin(), _allDiscPositions.end(),
                       [&lineID](const CH2_CabinetDisc_MG_DiscPositionDesc& p) { return p.lineID == lineID; });
}

// SetNotAccessible takes the opposite sense, hence the negation.
void CH2_CabinetDisc_MG_ActionAnimator::SetSlotLinesAccessible(bool accessible) {
    ActionAnimatorMultiLinear* lines = _tilesMultilinearAnimator.get();
    if (!lines) return;
    for (const CH2_CabinetDisc_MG_DiscPositionDesc& position : _allDiscPositions)
        lines->SetNotAccessible(position.lineID, !accessible);
}

void CH2_CabinetDisc_MG_ActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    if (!Ready() || !from) return;
    ActionAnimatorMultiLinear* lines = _tilesMultilinearAnimator.get();

    if (from == _discActionObject.get()) {
        // Cleared first, so the early return below leaves the grab marked as refused and the later
        // calls keep away from the disc animator.
        _discTookGrab = false;
        // With a threshold of 0.8, a tile recorded at 0.5 on a slot line refuses the turn; one at
        // 0.8, or on a line outside the disc, does not.
        for (const CH2_CabinetDisc_MG_TileDesc& tile : _allTiles) {
            if (IsThisLineIDInDiscPositions(tile.LastMultilinearPart) && tile.LastMultilinearPhase < _tileInSlotMustBeAtLeast)
                return;  // a tile half in a slot keeps the disc still
        }
        _discAngularAnimator->InitActionAnimation(firstPointOnInputPlane, from);
        _discTookGrab = true;
        // RefreshAccessible reopens the line that fits the disc's phase when the stop event
        // arrives.
        SetSlotLinesAccessible(false);  // nothing enters or leaves the disc while it turns
        return;
    }

    CH2_CabinetDisc_MG_TileDesc* tile = FindTile(from);
    if (!tile) return;
    std::string line = tile->LastMultilinearPart;
    // A stored tile may have been carried to another position since its release, so its recorded
    // line can be out of date. With free exit allowed, a tile stored at phase 0.9 and turned to
    // another position takes that position's line, still at 0.9.
    if (!tile->StoredInDiscPositionID.empty()) {
        const CH2_CabinetDisc_MG_DiscPositionDesc* position = GetDiscPositionByDiscAnimatorPhase();
        if (!position || (TileCanExitOnlyWhereItWasLoaded && position->DiscPositionID != tile->StoredInDiscPositionID)) {
            // Until the release, this flag keeps updates from the line network and stops the
            // finish from overwriting the tile's record.
            ClickOnTileInDiscButCannotMove = true;
            return;
        }
        line = position->lineID;
    }
    // The tiles share these line animators, which may still hold another tile's phase. Line and
    // phase are therefore set before the drag begins from them.
    lines->SetCurrentLineByLineID(line);
    if (ActionAnimatorTriggerMovableLinear* linear = lines->FindActionAnimatorInInGameListBytID(line))
        linear->SetCurrentDistanceByPhase(tile->LastMultilinearPhase);
    lines->SetAnimatedActionObject(from);
    lines->SetActionObjectOnLinearAnimators(from);
    lines->InitActionAnimation(firstPointOnInputPlane, from);
    ClickOnTileInDiscButCannotMove = false;
}

void CH2_CabinetDisc_MG_ActionAnimator::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    Base_MG_ActionAnimator::UpdateActionAnimation(newInputPlanePoint, from);
    if (!Ready() || !from) return;
    if (from == _discActionObject.get()) {
        // A refused grab never turns the disc from stale points.
        if (_discTookGrab) _discAngularAnimator->UpdateActionAnimation(newInputPlanePoint, from);
    } else if (!ClickOnTileInDiscButCannotMove && FindTile(from)) {
        _tilesMultilinearAnimator->UpdateActionAnimation(newInputPlanePoint, from);
    }
}

void CH2_CabinetDisc_MG_ActionAnimator::FinishingActionAnimation(ActionObject* from) {
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    SetAnimatedActionObject(nullptr);
    if (Ready() && from) {
        if (from == _discActionObject.get()) {
            if (_discTookGrab) _discAngularAnimator->FinishingActionAnimation(from);
            _discTookGrab = false;
        } else if (!ClickOnTileInDiscButCannotMove) {
            if (CH2_CabinetDisc_MG_TileDesc* tile = FindTile(from)) {
                ActionAnimatorMultiLinear* lines = _tilesMultilinearAnimator.get();
                const CH2_CabinetDisc_MG_DiscPositionDesc* position = GetDiscPositionByDiscAnimatorPhase();
                // The drag may have ended on a different line from the one it began on, so both
                // values are taken from the network's current line.
                tile->LastMultilinearPart = lines->CurrentLine()->uniqueID;
                tile->LastMultilinearPhase = lines->CurrentLine()->linearAnimator->CurrentPhase();
                // Released at the very mouth of the slot: the tile counts as lying on the line outside.
                if (position && tile->LastMultilinearPart == position->lineID && tile->LastMultilinearPhase <= 0.0f) {
                    // Left on the slot line, phase 0 would lie below any positive threshold and
                    // hold the disc still.
                    tile->LastMultilinearPart = position->lineIDNextToLoad;
                    tile->LastMultilinearPhase = position->phaseInfoNextToLoad ? position->phaseInfoNextToLoad->Phase() : 0.0f;
                }
                // A signal goes out only when correctness changes: moving from one correct place
                // to another sends nothing. The old flag must therefore be compared before it is
                // overwritten.
                const bool correct = tile->LastPositionIsInCorrect() && IsTileTurnedRight(*tile);
                if (correct != tile->IsInCorrectPosition)
                    SendMinigameCustomSignal(correct ? tile->SignalToCorrect : tile->SignalToInCorrect);
                tile->IsInCorrectPosition = correct;
                if (engine::Transform* t = tile->TileActionObject ? tile->TileActionObject->transform() : nullptr) {
                    if (IsThisLineIDInDiscPositions(tile->LastMultilinearPart)) {
                        // As a child of the disc the tile turns with it, which changes the world
                        // angle that IsTileTurnedRight reads.
                        t->SetParent(_discTransform.get(), true);
                        if (position) tile->StoredInDiscPositionID = position->DiscPositionID;
                    } else {
                        t->SetParent(_tilesParentTransform.get(), true);
                        tile->StoredInDiscPositionID.clear();
                    }
                }
                lines->SetAnimatedActionObject(nullptr);
                lines->SetCurrentSpeedOnLinearAnimators(0.0f);  // no glide after the release
                lines->FinishingActionAnimation(from);
                // IsMGFinished reads the recorded line and phase, so the check has to follow their
                // update.
                CheckEndMG();
            }
        }
    }
    // Reset on every release, even when the animators are not ready, so one refused grab does not
    // block the next.
    ClickOnTileInDiscButCannotMove = false;
}

// Contacts are passed on just for the object the line network is moving; those of the disc are
// dropped here.
void CH2_CabinetDisc_MG_ActionAnimator::EnterCollider(ActionObject* fromActionObject, engine::Collider* other) {
    Base_MG_ActionAnimator::EnterCollider(fromActionObject, other);
    ActionAnimatorMultiLinear* lines = _tilesMultilinearAnimator.get();
    if (!lines || !fromActionObject || fromActionObject == _discActionObject.get()) return;
    if (fromActionObject == lines->AnimatedActionObject()) lines->EnterCollider(fromActionObject, other);
}

// A tile without an object counts as wrongly turned, so it keeps the puzzle unsolved.
bool CH2_CabinetDisc_MG_ActionAnimator::IsTileTurnedRight(const CH2_CabinetDisc_MG_TileDesc& tile) const {
    const ActionObject* object = tile.TileActionObject.get();
    if (!object) return false;
    return KontrolaUhla(static_cast<float>(tile.CorrectGlobalZAngle), object->transform()->eulerAngles().z, AngleTolerance);
}

// Works from the records and present angles instead of IsInCorrectPosition, because a tile in the
// disc can be turned after its own release. An empty tile list counts as finished.
bool CH2_CabinetDisc_MG_ActionAnimator::IsMGFinished() {
    return std::all_of(_allTiles.begin(), _allTiles.end(), [this](const CH2_CabinetDisc_MG_TileDesc& tile) {
        return tile.LastPositionIsInCorrect() && IsTileTurnedRight(tile);
    });
}

void CH2_CabinetDisc_MG_ActionAnimator::DiscAngularAnimator_ObjectStoppedMovingEvent(ActionAnimatorTriggerBase*) {
    // A stop while the player still influences the disc is not final, so the slot lines stay shut.
    if (_discAngularAnimator && _discAngularAnimator->InInputManagerInfluence()) return;
    RefreshAccessible();
    RefreshTilesCollidersSettings();
}

void CH2_CabinetDisc_MG_ActionAnimator::RefreshAccessible() {
    ActionAnimatorMultiLinear* lines = _tilesMultilinearAnimator.get();
    if (!lines) return;
    // Everything is shut first and the loop below only opens, so two positions sharing a line
    // cannot undo each other. Without a disc animator all slot lines stay shut.
    SetSlotLinesAccessible(false);
    if (!_discAngularAnimator) return;
    const float phase = _discAngularAnimator->CurrentPhase();
    for (const CH2_CabinetDisc_MG_DiscPositionDesc& position : _allDiscPositions)
        if (position.ContainThisPosition(phase)) lines->SetNotAccessible(position.lineID, false);
}

void CH2_CabinetDisc_MG_ActionAnimator::RefreshTilesCollidersSettings() {
    const CH2_CabinetDisc_MG_DiscPositionDesc* position = GetDiscPositionByDiscAnimatorPhase();
    for (CH2_CabinetDisc_MG_TileDesc& tile : _allTiles) {
        // Tiles outside the disc qualify wherever it stands; a stored tile qualifies when the disc
        // is at the position stored with it.
        if (tile.StoredInDiscPositionID.empty() || (position && tile.StoredInDiscPositionID == position->DiscPositionID))
            EnableActionObjectCollider(tile.TileActionObject.get(), true);
    }
    EnableActionObjectCollider(_discActionObject.get(), true);
}

void CH2_CabinetDisc_MG_ActionAnimator::DeactivateAllColliders() {
    EnableActionObjectCollider(_discActionObject.get(), false);
    for (CH2_CabinetDisc_MG_TileDesc& tile : _allTiles) EnableActionObjectCollider(tile.TileActionObject.get(), false);
}

void CH2_CabinetDisc_MG_ActionAnimator::MinigameEnter() {
    Base_MG_ActionAnimator::MinigameEnter();
    // Both refreshes work from the disc's present phase, so entering needs no stop event first.
    RefreshTilesCollidersSettings();
    RefreshAccessible();
}

void CH2_CabinetDisc_MG_ActionAnimator::MinigameExit() {
    Base_MG_ActionAnimator::MinigameExit();
    DeactivateAllColliders();
}

}  // namespace game
