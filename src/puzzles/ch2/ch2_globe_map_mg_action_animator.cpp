/*
 * Turns a drag along a path between towers into a fight and keeps the state of the map. A grab on
 * a conquered, enabled tower is handed to that tower's line network; the path's trigger event then
 * leads to Attack, which settles the fight and cancels the input. All conquered positions share
 * one army count, so every result that leaves the game running is written to each of them.
 * Positions are looked up by ID, and those IDs also name the lines that lead to them. A defeat
 * that leaves fewer than two soldiers puts the positions back to the last checkpoint.
 */
#include "puzzles/ch2/ch2_globe_map_mg_action_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/reflection/class_binder.h"
#include "foundation/logging.h"
#include "player/input/input_action_manager.h"

namespace game {

namespace {
const engine::ClassRegistration<CH2_GlobeMap_MG_ActionAnimator, engine::Script> globeMapReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_SetCheckPointAndResetGame", "level"),
             &CH2_GlobeMap_MG_ActionAnimator::REFLNODE_SetCheckPointAndResetGame);
});

// Rounds down to whole soldiers, so a computed loss of 3.9 costs 3.
int Floor(float value) { return static_cast<int>(std::floor(value)); }
}  // namespace

void CH2_GlobeMap_MG_PositionDesc::RefreshCountry() const {
    if (Country) Country->RefreshCountry(Conquered);
}
void CH2_GlobeMap_MG_PositionDesc::RefreshCounter() const {
    if (PositionSoldierCounter) PositionSoldierCounter->RefreshNumber(SoldiersOnThisPosition);
}
void CH2_GlobeMap_MG_PositionDesc::RefreshFlag() const {
    if (PositionFlag) PositionFlag->RefreshFlag(Conquered);
}
void CH2_GlobeMap_MG_PositionDesc::ShowDefeatFlag() const {
    if (DefeatFlag) DefeatFlag->ShowDefeatFlag();
}

void CH2_GlobeMap_MG_ActionAnimator::Start() {
    Base_MG_ActionAnimator::Start();
    // The path animators' events call back into this object, so the subscriptions are collected
    // for OnDestroy to clear.
    for (const CH2_GlobeMap_MG_PathDesc& path : _pathsFromTowers) {
        if (ActionAnimatorTriggerMovableLinear* linear = path.LinPathAnimator.get())
            _pathTriggers.Add(linear->ImmediateTriggerEvent.Subscribe(
                [this](ActionAnimatorTriggerBase* animator) { LinPathAnimator_AnyTriggerEvent(animator); }));
    }
    ResetEntireGame();
    // The reset redraws countries and the counters of conquered positions; this call also brings
    // the flags and the other counters in line.
    RefreshAllPositionsCounterAndFlag();
}

void CH2_GlobeMap_MG_ActionAnimator::OnDestroy() {
    _pathTriggers.Clear();  // the paths may move before this component is freed
    Base_MG_ActionAnimator::OnDestroy();
}

void CH2_GlobeMap_MG_ActionAnimator::REFLNODE_SetCheckPointAndResetGame(int level) {
    LastCheckPointLevel = level;
    ResetEntireGame();
}

const CH2_GlobeMap_MG_CheckPointDesc* CH2_GlobeMap_MG_ActionAnimator::FindCheckPointByLevel(int level) const {
    for (const CH2_GlobeMap_MG_CheckPointDesc& checkPoint : _checkPoints)
        if (checkPoint.Level == level) return &checkPoint;
    return nullptr;
}

// Positions left without an ID are never found, and with duplicate IDs the first one wins. The
// pointer leads into _positions, so it holds only as long as that vector is not changed.
CH2_GlobeMap_MG_PositionDesc* CH2_GlobeMap_MG_ActionAnimator::FindPositionByID(const std::string& id) {
    if (id.empty()) return nullptr;
    for (CH2_GlobeMap_MG_PositionDesc& position : _positions)
        if (position.PositionID == id) return &position;
    return nullptr;
}

CH2_GlobeMap_MG_PositionDesc* CH2_GlobeMap_MG_ActionAnimator::FindPositionByActionObject(const ActionObject* object) {
    if (!object) return nullptr;
    for (CH2_GlobeMap_MG_PositionDesc& position : _positions)
        if (position.TowerActionObject.get() == object) return &position;
    return nullptr;
}

const CH2_GlobeMap_MG_PathDesc* CH2_GlobeMap_MG_ActionAnimator::FindPathByLinearAnimator(const ActionAnimatorTriggerBase* animator) const {
    if (!animator) return nullptr;
    for (const CH2_GlobeMap_MG_PathDesc& path : _pathsFromTowers)
        if (path.LinPathAnimator.get() == animator) return &path;
    return nullptr;
}

void CH2_GlobeMap_MG_ActionAnimator::ResetEntireGame() {
    if (const CH2_GlobeMap_MG_CheckPointDesc* checkPoint = FindCheckPointByLevel(LastCheckPointLevel)) {
        // Everything is cleared first because a checkpoint lists just the conquered and the
        // enabled positions. IDs that match no position are passed over.
        for (CH2_GlobeMap_MG_PositionDesc& position : _positions) {
            position.Conquered = false;
            position.SoldiersOnThisPosition = position.Start_SoldiersOnThisPosition;
            position.Enabled = false;
        }
        for (const std::string& id : checkPoint->ConqueredPositions)
            if (CH2_GlobeMap_MG_PositionDesc* position = FindPositionByID(id)) position->Conquered = true;
        for (const std::string& id : checkPoint->EnabledPositions)
            if (CH2_GlobeMap_MG_PositionDesc* position = FindPositionByID(id)) position->Enabled = true;
        // Has to follow the Conquered flags, which choose the positions that get the count. With
        // 20 soldiers stored and a starting count of 5, conquered positions show 20 and the others
        // 5.
        UpdateMyTeritoritiesSoldierCountAndRefreshCounter(checkPoint->StoredNumberOfSoldiers);
    } else {
        // Without a matching checkpoint the positions keep their state; the two refreshes below
        // still run.
        Logging::LogError("Globe Minigame Nenaslo LastCheckPoint " + std::to_string(LastCheckPointLevel));
    }
    RefreshAccessibility();
    RefreshAllPositionsMaterials();
}

void CH2_GlobeMap_MG_ActionAnimator::RefreshAllPositionsCounterAndFlag() {
    for (const CH2_GlobeMap_MG_PositionDesc& position : _positions) {
        position.RefreshCounter();
        position.RefreshFlag();
    }
}

void CH2_GlobeMap_MG_ActionAnimator::RefreshAccessibility() {
    for (CH2_GlobeMap_MG_PositionDesc& position : _positions) {
        ActionAnimatorMultiLinear* lines = position.MultiLinearAnimatorOnThisPosition.get();
        if (!lines) continue;
        for (const ActionAnimatorMultiLinear::LinePtr& line : lines->InGameLines()) {
            if (!line) continue;
            // A line is named after the position it leads to, and is open just while that target
            // is enabled and not yet conquered. This must run again whenever either flag changes.
            // A line with no such position keeps its present access and is logged.
            if (const CH2_GlobeMap_MG_PositionDesc* target = FindPositionByID(line->uniqueID))
                lines->SetNotAccessible(line->uniqueID, target->Conquered || !target->Enabled);
            else
                Logging::LogWarning(position.PositionID + " Globe Nenasiel som position with id pri  RefreshAccessibility." + line->uniqueID);
        }
    }
}

void CH2_GlobeMap_MG_ActionAnimator::RefreshAllPositionsMaterials() {
    for (const CH2_GlobeMap_MG_PositionDesc& position : _positions) position.RefreshCountry();
}

// The army is shared and not divided: with a count of 12, each conquered position holds and shows
// 12, so an attack is equally strong from any of them.
void CH2_GlobeMap_MG_ActionAnimator::UpdateMyTeritoritiesSoldierCountAndRefreshCounter(int mySoldierCount) {
    for (CH2_GlobeMap_MG_PositionDesc& position : _positions) {
        if (!position.Conquered) continue;
        position.SoldiersOnThisPosition = mySoldierCount;
        position.RefreshCounter();
    }
}

void CH2_GlobeMap_MG_ActionAnimator::ShowDefeatFlagOnMyTeritorities() {
    for (const CH2_GlobeMap_MG_PositionDesc& position : _positions)
        if (position.Conquered) position.ShowDefeatFlag();
}

void CH2_GlobeMap_MG_ActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    // Allows one attack for the new grab.
    _pathTriggeredSinceGrab = false;
    const CH2_GlobeMap_MG_PositionDesc* position = FindPositionByActionObject(from);
    // Enemy and disabled towers cannot be dragged from; the grab then reaches no line network.
    if (!position || !position->Conquered || !position->Enabled) return;
    // Remembers which tower's lines receive the updates and the finish that belong to this grab.
    _currentTowerMultilinearAnimator = position->MultiLinearAnimatorOnThisPosition;
    if (ActionAnimatorMultiLinear* lines = _currentTowerMultilinearAnimator.get()) lines->InitActionAnimation(firstPointOnInputPlane, from);
}

void CH2_GlobeMap_MG_ActionAnimator::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    Base_MG_ActionAnimator::UpdateActionAnimation(newInputPlanePoint, from);
    if (ActionAnimatorMultiLinear* lines = _currentTowerMultilinearAnimator.get()) lines->UpdateActionAnimation(newInputPlanePoint, from);
}

void CH2_GlobeMap_MG_ActionAnimator::FinishingActionAnimation(ActionObject* from) {
    SetAnimatedActionObject(nullptr);
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    if (ActionAnimatorMultiLinear* lines = _currentTowerMultilinearAnimator.get()) {
        // Cleared before the call, so a second finish arriving meanwhile finds no animator and
        // does nothing.
        _currentTowerMultilinearAnimator = nullptr;
        lines->FinishingActionAnimation(from);
    }
}

void CH2_GlobeMap_MG_ActionAnimator::LinPathAnimator_AnyTriggerEvent(ActionAnimatorTriggerBase* animatorLinerar) {
    if (_pathTriggeredSinceGrab) return;
    // Set before the attack, so further path events in the same drag are ignored, even if this one
    // led to no fight.
    _pathTriggeredSinceGrab = true;
    if (const CH2_GlobeMap_MG_PathDesc* path = FindPathByLinearAnimator(animatorLinerar)) {
        CH2_GlobeMap_MG_PositionDesc* from = FindPositionByID(path->PathFromPositionID);
        CH2_GlobeMap_MG_PositionDesc* to = FindPositionByID(path->PathToPositionID);
        if (from && to) Attack(*from, *to);
    }
    // One drag makes at most one attack.
    InputActionManager::Instance()->CancelCurrentAll();
}

void CH2_GlobeMap_MG_ActionAnimator::Attack(CH2_GlobeMap_MG_PositionDesc& posFrom, CH2_GlobeMap_MG_PositionDesc& posTo) {
    // A path event alone does not make an attack valid: the path may join two conquered positions,
    // or start from an enemy one.
    if (!posFrom.Conquered || !posFrom.Enabled || !posTo.Enabled || posTo.Conquered) return;
    const FightResult fight = ResolveFight(posFrom.SoldiersOnThisPosition, posTo.SoldiersOnThisPosition);
    if (fight.victory) {
        posTo.Conquered = true;
        posTo.RefreshFlag();
        posTo.RefreshCountry();
        // The conquered country shows the army, not its own survivors.
        UpdateMyTeritoritiesSoldierCountAndRefreshCounter(fight.attackerAfter);
        SendMinigameCustomSignal(posTo.SignalWhenConquered);
        // The new conquest changes which targets are open: lines leading to it are now shut in
        // every tower's network.
        RefreshAccessibility();
        return;
    }
    // Comes before a possible reset, which changes the set of conquered positions.
    ShowDefeatFlagOnMyTeritorities();
    // One soldier or none ends the attempt. Returning here keeps the fight's results from
    // overwriting the counts just restored.
    if (fight.attackerAfter < 2) {
        ResetEntireGame();
        RefreshAllPositionsCounterAndFlag();
        return;
    }
    posFrom.SoldiersOnThisPosition = fight.attackerAfter;
    // The defender keeps its losses, so repeated attacks wear it down until a reset.
    posTo.SoldiersOnThisPosition = fight.defenderAfter;
    posTo.RefreshCounter();
    UpdateMyTeritoritiesSoldierCountAndRefreshCounter(fight.attackerAfter);
}

float CH2_GlobeMap_MG_ActionAnimator::LossFraction(int side, int other) const {
    // k is the lead at which the loss fraction stops changing. For an opponent of 8 and a
    // rozdielArmad of 1.5, it is 12 - 8 = 4.
    const int k = Floor(static_cast<float>(other) * rozdielArmad - static_cast<float>(other));
    // Avoids a division by zero for small opponents: 1 soldier at 1.5 gives 0.5, rounded down to
    // 0.
    if (k == 0) return percentStraryMin;
    // With k at 4, a lead of 2 gives t = 0.5, halfway between the two fractions. No lead gives
    // percentStratyMax, and a lead of 4 or more gives percentStraryMin.
    const float t = engine::Mathf::Clamp01(static_cast<float>(side - other) / static_cast<float>(k));
    return percentStratyMax + (percentStraryMin - percentStratyMax) * t;
}

float CH2_GlobeMap_MG_ActionAnimator::UtocimAVyhramStratyMoje(int utocnik, int obranca) const { return LossFraction(utocnik, obranca); }

// The arguments are swapped because the defender is now the side whose lead counts.
float CH2_GlobeMap_MG_ActionAnimator::UtocimAPrehramtratyJeho(int utocnik, int obranca) const { return LossFraction(obranca, utocnik); }

CH2_GlobeMap_MG_ActionAnimator::FightResult CH2_GlobeMap_MG_ActionAnimator::ResolveFight(int attackers, int defenders) const {
    FightResult r;
    r.victory = attackers > defenders;  // a tie is a defeat
    if (r.victory) {
        // The loss is a share of the defenders and is taken from both sides; the surviving
        // defenders then join the attacker. For 10 against 8 at a fraction of 0.5, each side loses
        // 4, and 6 + 4 leaves an army of 10.
        const int loss = Floor(static_cast<float>(defenders) * UtocimAVyhramStratyMoje(attackers, defenders));
        r.defenderAfter = defenders - loss;
        r.attackerAfter = (attackers - loss) + r.defenderAfter;
    } else {
        // In a defeat the attacker's loss is a share of its own army, whatever the size of the
        // defender's lead.
        const int lossA = Floor(static_cast<float>(attackers) * UtocimAPrehramtratyMoje());
        r.attackerAfter = attackers - lossA;
        const int lossD = Floor(static_cast<float>(defenders) * UtocimAPrehramtratyJeho(attackers, defenders));
        // The defender never loses more than the attacker did. For 6 against 8 with losses of 3
        // and 4, both lose 3, leaving 3 and 5.
        r.defenderAfter = defenders - std::min(lossA, lossD);
    }
    return r;
}

}  // namespace game
