#pragma once
// Chapter 2, the globe conquest game. The player owns some countries and one army, shown on every
// owned country. Dragging an owned country's tower along one of its lines toward a neighbour attacks
// it when the tower's object passes the path's trigger range; a fight rule settles the outcome from
// the two soldier counts. A lost attack that leaves fewer than 2 soldiers puts the globe back to the
// current checkpoint. Conquests are reported by signal; the graphs decide when the globe is done.

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "objects/action_animator_multi_linear.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/action_object.h"
#include "puzzles/ch2/ch2_globe_map_mg_counter.h"
#include "puzzles/ch2/ch2_globe_map_mg_country.h"
#include "puzzles/ch2/ch2_globe_map_mg_defeat_flag.h"
#include "puzzles/ch2/ch2_globe_map_mg_flag.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

struct CH2_GlobeMap_MG_PositionDesc {
    std::string PositionID;
    int Start_SoldiersOnThisPosition = 0;
    int SoldiersOnThisPosition = 0;
    bool Conquered = false;
    bool Enabled = false;
    engine::Ref<ActionObject> TowerActionObject;
    // Its lines are named after the countries they lead to.
    engine::Ref<ActionAnimatorMultiLinear> MultiLinearAnimatorOnThisPosition;
    engine::Ref<CH2_GlobeMap_MG_Counter> PositionSoldierCounter;
    engine::Ref<CH2_GlobeMap_MG_Flag> PositionFlag;
    engine::Ref<CH2_GlobeMap_MG_DefeatFlag> DefeatFlag;
    engine::Ref<CH2_GlobeMap_MG_Country> Country;
    std::string SignalWhenConquered;

    void RefreshCountry() const;
    void RefreshCounter() const;
    void RefreshFlag() const;
    void ShowDefeatFlag() const;
};

struct CH2_GlobeMap_MG_PathDesc {
    engine::Ref<ActionAnimatorTriggerMovableLinear> LinPathAnimator;
    std::string PathFromPositionID;
    std::string PathToPositionID;
};

struct CH2_GlobeMap_MG_CheckPointDesc {
    int Level = 0;
    int StoredNumberOfSoldiers = 1;
    std::vector<std::string> ConqueredPositions;
    std::vector<std::string> EnabledPositions;
};

class CH2_GlobeMap_MG_ActionAnimator : public Base_MG_ActionAnimator {
public:
    struct FightResult {
        int attackerAfter = 0;
        int defenderAfter = 0;
        bool victory = false;
    };

    std::vector<CH2_GlobeMap_MG_PathDesc>& PathFromTowers() { return _pathsFromTowers; }
    void SetPathFromTowers(std::vector<CH2_GlobeMap_MG_PathDesc> paths) { _pathsFromTowers = std::move(paths); }
    std::vector<CH2_GlobeMap_MG_PositionDesc>& Positions() { return _positions; }
    void SetPositions(std::vector<CH2_GlobeMap_MG_PositionDesc> positions) { _positions = std::move(positions); }
    std::vector<CH2_GlobeMap_MG_CheckPointDesc>& CheckPoints() { return _checkPoints; }
    void SetCheckPoints(std::vector<CH2_GlobeMap_MG_CheckPointDesc> checkPoints) { _checkPoints = std::move(checkPoints); }

    int LastCheckPointLevel = 0;
    float percentStratyMax = 0.95f;
    float percentStraryMin = 0.05f;
    float rozdielArmad = 2.0f;

    // Makes `level` the checkpoint a reset returns to and resets the globe to it.
    void REFLNODE_SetCheckPointAndResetGame(int level);

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;

    FightResult ResolveFight(int attackers, int defenders) const;
    // Loss fractions: of a winning attacker, of a losing attacker, of the defenders of a lost attack.
    float UtocimAVyhramStratyMoje(int utocnik, int obranca) const;
    float UtocimAPrehramtratyMoje() const { return percentStratyMax; }
    float UtocimAPrehramtratyJeho(int utocnik, int obranca) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LinPathAnimator_AnyTriggerEvent(ActionAnimatorTriggerBase* animatorLinerar);
    void ResetEntireGame();
    void RefreshAllPositionsCounterAndFlag();
    void RefreshAccessibility();
    void RefreshAllPositionsMaterials();
    void UpdateMyTeritoritiesSoldierCountAndRefreshCounter(int mySoldierCount);
    void Attack(CH2_GlobeMap_MG_PositionDesc& posFrom, CH2_GlobeMap_MG_PositionDesc& posTo);
    void ShowDefeatFlagOnMyTeritorities();
    // The blend from the highest to the lowest loss as side's lead over other grows to the ratio.
    float LossFraction(int side, int other) const;

    const CH2_GlobeMap_MG_CheckPointDesc* FindCheckPointByLevel(int level) const;
    CH2_GlobeMap_MG_PositionDesc* FindPositionByID(const std::string& id);
    CH2_GlobeMap_MG_PositionDesc* FindPositionByActionObject(const ActionObject* object);
    const CH2_GlobeMap_MG_PathDesc* FindPathByLinearAnimator(const ActionAnimatorTriggerBase* animator) const;

    std::vector<CH2_GlobeMap_MG_PathDesc> _pathsFromTowers;
    std::vector<CH2_GlobeMap_MG_PositionDesc> _positions;
    std::vector<CH2_GlobeMap_MG_CheckPointDesc> _checkPoints;
    engine::Ref<ActionAnimatorMultiLinear> _currentTowerMultilinearAnimator;
    // A path has triggered since the last grab. The released line glides on through the trigger range
    // and stops in it, raising the trigger again; only the next grab may attack again.
    bool _pathTriggeredSinceGrab = false;
    engine::SubscriptionSet _pathTriggers;
};

}  // namespace game
