/*
 * Moves pieces between tower stacks through a one-piece hand. A grab pops the top piece and
 * remembers its tower, updates move the piece with the pointer, and the release pushes it on the
 * tower hit or back on the source. Whenever a stack changes during play, its pin is placed again
 * for the new count. The end check runs after each release, once the hand is empty.
 */
#include "puzzles/ch2/ch2_hex_towers_mg_action_animator.h"

#include "engine/physics/collider.h"
#include "engine/transform.h"
#include "logic/scene/pointer_ray.h"
#include "puzzles/contract/carried_piece.h"

namespace game {

void CH2_HexTowers_MG_TowerDesc::RefreshLastPosition() {
    // Place k - 1 belongs to the k-th piece: with 3 pieces the top one goes to index 2. A piece
    // beyond the listed places stays where it is.
    const std::size_t n = TowerQueue.size();
    if (n == 0 || n > PositionsFromBase.size()) return;
    engine::GameObject* piece = TowerQueue.back().HexGameObject.get();
    engine::GameObject* place = PositionsFromBase[n - 1].get();
    if (piece && place) piece->transform()->SetPosition(place->transform()->position());
}

void CH2_HexTowers_MG_TowerDesc::RefreshPinPosition() {
    // Indexed by the count itself, as an empty tower has a pin place too: 3 pieces use index 3, so
    // the list needs one entry more than the tower can hold.
    const std::size_t n = TowerQueue.size();
    if (!PinGameObject || n >= PinPositionsFromBase.size()) return;
    if (engine::GameObject* place = PinPositionsFromBase[n].get()) PinGameObject->transform()->SetPosition(place->transform()->position());
}

void CH2_HexTowers_MG_ActionAnimator::SetAllTowers(std::vector<CH2_HexTowers_MG_TowerDesc> towers) {
    ReturnHexWhereItWas();  // the hand points into the old list
    _allTowers = std::move(towers);
    // Cleared even with no piece in the hand, since a grab on an empty tower also sets this
    // pointer into the replaced list.
    _currentHexFromTower = nullptr;
}

void CH2_HexTowers_MG_ActionAnimator::Start() {
    Base_MG_ActionAnimator::Start();
    for (std::size_t i = 0; i < _allTowers.size(); ++i) {
        CH2_HexTowers_MG_TowerDesc& tower = _allTowers[i];
        // The first tower's pin stays where the scene put it.
        if (i > 0) tower.RefreshPinPosition();
        // Fills the stack only and moves no piece. The last one pushed becomes the top, the first
        // that can be grabbed.
        for (const CH2_HexTowers_MG_HexDesc& hex : tower.InitPushOnTower) tower.TowerQueue.push_back(hex);
    }
}

CH2_HexTowers_MG_TowerDesc* CH2_HexTowers_MG_ActionAnimator::FindTower(const ActionObject* object) {
    if (!object) return nullptr;
    for (CH2_HexTowers_MG_TowerDesc& tower : _allTowers)
        if (tower.TowerActionObject.get() == object) return &tower;
    return nullptr;
}

void CH2_HexTowers_MG_ActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    // A second finger's grab while a piece is in the hand would lose that piece.
    if (_currentHexFromTower) return;
    SetAnimatedActionObject(from);  // so that the plane points are recorded
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    // Set for an empty tower as well, so this pointer, not the piece, marks a grab in progress and
    // blocks a second one until the release.
    _currentHexFromTower = FindTower(from);
    if (!_currentHexFromTower) return;
    std::vector<CH2_HexTowers_MG_HexDesc>& stack = _currentHexFromTower->TowerQueue;
    if (!stack.empty()) {
        PlayNamedSound(PICK_TOWER_SOUND);
        _currentHex = stack.back();
        stack.pop_back();
    }
    // The stack is one shorter now, so the pin moves to the place for the pieces left.
    _currentHexFromTower->RefreshPinPosition();
}

void CH2_HexTowers_MG_ActionAnimator::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    if (from != AnimatedActionObject()) return;
    Base_MG_ActionAnimator::UpdateActionAnimation(newInputPlanePoint, from);
    if (_currentHex && _currentHex->HexGameObject) _currentHex->HexGameObject->transform()->SetPosition(UpdatedInputPlaneHit());
}

void CH2_HexTowers_MG_ActionAnimator::FinishingActionAnimation(ActionObject* from) {
    if (from != AnimatedActionObject()) return;  // not the finger that holds the hand
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    SetAnimatedActionObject(nullptr);
    if (_currentHex) {
        CH2_HexTowers_MG_TowerDesc* target = nullptr;
        // No collider, or one that belongs to no tower, leaves the target null and sends the piece
        // back.
        if (engine::Collider* hit = ColliderUnderPointer(PointerRayLayers::AllButBBT))
            target = FindTower(hit->GetComponent<ActionObject>());
        if (target) TryPlaceCurrentHexOnTower(*target);
        else ReturnHexWhereItWas();
    }
    // A successful placement copies the piece to the stack but leaves it in the hand, so it is
    // emptied here.
    _currentHex.reset();
    _currentHexFromTower = nullptr;
    CheckEndMG();
}

void CH2_HexTowers_MG_ActionAnimator::TryPlaceCurrentHexOnTower(CH2_HexTowers_MG_TowerDesc& tower) {
    if (!_currentHex) return;
    // Equal sizes are refused too: on a top piece of size 3, a 2 is accepted and a 3 goes back. An
    // empty tower takes any piece.
    if (!tower.TowerQueue.empty() && _currentHex->HexSize >= tower.TowerQueue.back().HexSize) {
        ReturnHexWhereItWas();
        return;
    }
    tower.TowerQueue.push_back(*_currentHex);
    tower.RefreshLastPosition();
    tower.RefreshPinPosition();
    PlayNamedSound(PLACE_TOWER_SOUND);
}

void CH2_HexTowers_MG_ActionAnimator::ReturnHexWhereItWas() {
    if (!_currentHex || !_currentHexFromTower) return;
    _currentHexFromTower->TowerQueue.push_back(*_currentHex);
    _currentHexFromTower->RefreshLastPosition();
    _currentHexFromTower->RefreshPinPosition();
    // Emptying the hand makes a second call do nothing, so the piece can't be pushed twice.
    _currentHex.reset();
    PlayNamedSound(PLACE_TOWER_SOUND);
}

bool CH2_HexTowers_MG_ActionAnimator::IsMGFinished() {
    // The count must match exactly, and one matching tower is enough. A piece in the hand counts
    // for no tower.
    for (const CH2_HexTowers_MG_TowerDesc& tower : _allTowers)
        if (static_cast<int>(tower.TowerQueue.size()) == tower.NumberOfHexesForFinishGame) return true;
    return false;
}

}  // namespace game
