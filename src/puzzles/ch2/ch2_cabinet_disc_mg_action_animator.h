#pragma once
// Chapter 2, the cabinet disc: tiles slide along one shared line network, some lines lead into the slot
// of a turning disc. A tile in the disc rides and turns with it and leaves along the line of the
// disc position it stands at (by default only where it was loaded). Solved when every tile lies on a
// correct line and phase and is turned to its angle about the world Z axis within 5 degrees.

#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "objects/action_animator_multi_linear.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_object.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

struct CH2_CabinetDisc_MG_DiscPositionDesc {
    std::string DiscPositionID;
    std::vector<std::shared_ptr<PhaseInfo>> DiscPosition;
    std::string lineID;
    std::string lineIDNextToLoad;
    std::shared_ptr<PhaseInfo> phaseInfoNextToLoad;

    bool ContainThisPosition(float value) const;
};

struct CH2_CabinetDisc_MG_TileDesc {
    struct CorrectMultilPart {
        std::string CorrectMultilinearPart;
        std::shared_ptr<PhaseInfo> CorrectPhaseOnThisPart;
    };

    engine::Ref<ActionObject> TileActionObject;
    std::string LastMultilinearPart;
    float LastMultilinearPhase = 0.0f;
    std::string StoredInDiscPositionID;
    std::vector<CorrectMultilPart> CorrectList;
    int CorrectGlobalZAngle = 0;
    bool IsInCorrectPosition = false;
    std::string SignalToCorrect;
    std::string SignalToInCorrect;

    bool LastPositionIsInCorrect() const;
};

class CH2_CabinetDisc_MG_ActionAnimator : public Base_MG_ActionAnimator {
public:
    static constexpr float AngleTolerance = 5.0f;

    std::vector<CH2_CabinetDisc_MG_TileDesc>& AllTiles() { return _allTiles; }
    void SetAllTiles(std::vector<CH2_CabinetDisc_MG_TileDesc> tiles) { _allTiles = std::move(tiles); }
    ActionAnimatorMultiLinear* TilesMultilinearAnimator() const { return _tilesMultilinearAnimator.get(); }
    void SetTilesMultilinearAnimator(ActionAnimatorMultiLinear* animator) { _tilesMultilinearAnimator = animator; }
    ActionObject* DiscActionObject() const { return _discActionObject.get(); }
    void SetDiscActionObject(ActionObject* object) { _discActionObject = object; }
    ActionAnimatorTriggerMovableAngular* DiscAngularAnimator() const { return _discAngularAnimator.get(); }
    void SetDiscAngularAnimator(ActionAnimatorTriggerMovableAngular* animator) { _discAngularAnimator = animator; }
    engine::Transform* DiscTransform() const { return _discTransform.get(); }
    void SetDiscTransform(engine::Transform* t) { _discTransform = t; }
    engine::Transform* TilesParentTransform() const { return _tilesParentTransform.get(); }
    void SetTilesParentTransform(engine::Transform* t) { _tilesParentTransform = t; }
    std::vector<CH2_CabinetDisc_MG_DiscPositionDesc>& AllDiscPositions() { return _allDiscPositions; }
    void SetAllDiscPositions(std::vector<CH2_CabinetDisc_MG_DiscPositionDesc> positions) {
        _allDiscPositions = std::move(positions);
    }
    float TileInSlotMustBeAtLeast() const { return _tileInSlotMustBeAtLeast; }
    void SetTileInSlotMustBeAtLeast(float phase);

    bool TileCanExitOnlyWhereItWasLoaded = true;
    bool ClickOnTileInDiscButCannotMove = false;

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
    void EnterCollider(ActionObject* fromActionObject, engine::Collider* other) override;
    void MinigameEnter() override;
    void MinigameExit() override;

    // True when the shortest turn between the two angles (degrees) is below the tolerance.
    static bool KontrolaUhla(float uholOdKtorehoPocitam, float testovanyUhol, float stupenVolnosti);

protected:
    void Start() override;
    void OnDestroy() override;
    bool IsMGFinished() override;

private:
    bool Ready() const;
    CH2_CabinetDisc_MG_TileDesc* FindTile(const ActionObject* object);
    const CH2_CabinetDisc_MG_DiscPositionDesc* GetDiscPositionByDiscAnimatorPhase() const;
    bool IsThisLineIDInDiscPositions(const std::string& lineID) const;
    void SetSlotLinesAccessible(bool accessible);
    void RefreshAccessible();
    void RefreshTilesCollidersSettings();
    void DeactivateAllColliders();
    void DiscAngularAnimator_ObjectStoppedMovingEvent(ActionAnimatorTriggerBase* animator);
    bool IsTileTurnedRight(const CH2_CabinetDisc_MG_TileDesc& tile) const;

    std::vector<CH2_CabinetDisc_MG_TileDesc> _allTiles;
    engine::Ref<ActionAnimatorMultiLinear> _tilesMultilinearAnimator;
    engine::Ref<ActionObject> _discActionObject;
    engine::Ref<ActionAnimatorTriggerMovableAngular> _discAngularAnimator;
    engine::Ref<engine::Transform> _discTransform;
    engine::Ref<engine::Transform> _tilesParentTransform;
    std::vector<CH2_CabinetDisc_MG_DiscPositionDesc> _allDiscPositions;
    float _tileInSlotMustBeAtLeast = 0.0f;
    bool _discTookGrab = false;  // the disc animator got the current grab
    engine::Subscription _discStopped;
};

}  // namespace game
