#pragma once
// Chapter 2, the hex towers: a Tower of Hanoi with hexagonal pieces. A grab on a tower takes its top
// piece into the hand, the finger carries it on the input plane, and the release drops it on the
// tower under the pointer if it is smaller than that tower's top piece; otherwise it goes back.
// Solved when a tower holds its target number of pieces.

#include <optional>
#include <vector>

#include "engine/game_object.h"
#include "engine/object.h"
#include "objects/action_object.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

struct CH2_HexTowers_MG_HexDesc {
    engine::Ref<engine::GameObject> HexGameObject;
    int HexSize = 0;  // larger numbers are larger pieces
};

struct CH2_HexTowers_MG_TowerDesc {
    engine::Ref<ActionObject> TowerActionObject;
    std::vector<CH2_HexTowers_MG_HexDesc> TowerQueue;  // a stack: the top piece last
    std::vector<CH2_HexTowers_MG_HexDesc> InitPushOnTower;  // bottom first
    std::vector<engine::Ref<engine::GameObject>> PositionsFromBase;  // where the k-th piece sits
    engine::Ref<engine::GameObject> PinGameObject;
    std::vector<engine::Ref<engine::GameObject>> PinPositionsFromBase;  // where the pin sits with k pieces
    int NumberOfHexesForFinishGame = -1;  // -1 never matches

    // Puts the top piece at its place from the base.
    void RefreshLastPosition();
    void RefreshPinPosition();
};

class CH2_HexTowers_MG_ActionAnimator : public Base_MG_ActionAnimator {
public:
    static constexpr const char* PICK_TOWER_SOUND = "hanoi_pick_S";
    static constexpr const char* PLACE_TOWER_SOUND = "hanoi_place_S";

    std::vector<CH2_HexTowers_MG_TowerDesc>& AllTowers() { return _allTowers; }
    void SetAllTowers(std::vector<CH2_HexTowers_MG_TowerDesc> towers);

    // The piece in the hand and the tower it came from.
    const std::optional<CH2_HexTowers_MG_HexDesc>& CurrentHex() const { return _currentHex; }
    CH2_HexTowers_MG_TowerDesc* CurrentHexFromTower() const { return _currentHexFromTower; }

    // The first tower whose action object is object; null for none.
    CH2_HexTowers_MG_TowerDesc* FindTower(const ActionObject* object);
    // Drops the piece in the hand on tower when it is smaller than the top piece, else returns it.
    void TryPlaceCurrentHexOnTower(CH2_HexTowers_MG_TowerDesc& tower);
    // Puts the piece in the hand back on its tower; nothing without a piece or a source tower.
    void ReturnHexWhereItWas();

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;

protected:
    void Start() override;
    bool IsMGFinished() override;

private:
    std::vector<CH2_HexTowers_MG_TowerDesc> _allTowers;
    std::optional<CH2_HexTowers_MG_HexDesc> _currentHex;
    CH2_HexTowers_MG_TowerDesc* _currentHexFromTower = nullptr;  // into _allTowers
};

}  // namespace game
