#pragma once
// One tile of a tile board: a cross of a horizontal (west-east) and a vertical (south-north) linear
// animator meeting at the tile's centre. The drag runs on one track and is handed to the other when
// the object is at the centre and the finger has left the current track sideways. The tile moves
// nothing itself; it routes the drag to its tracks and answers the board about its open edges.

#include "objects/action_animator_base.h"
#include "objects/action_animator_trigger_movable_linear.h"

namespace game {

class ActionAnimatorCrossTile : public ActionAnimatorBase {
public:
    enum class CrossPart { Horizontal = 0, Vertical = 1 };
    enum class CrossEdge { None = 0, North = 1, East = 2, South = 3, West = 4 };

    ActionAnimatorTriggerMovableLinear* VerticalLinear() const { return _verticalLinear.get(); }
    void SetVerticalLinear(ActionAnimatorTriggerMovableLinear* linear) { _verticalLinear = linear; }
    ActionAnimatorTriggerMovableLinear* HorizontalLinear() const { return _horizontalLinear.get(); }
    void SetHorizontalLinear(ActionAnimatorTriggerMovableLinear* linear) { _horizontalLinear = linear; }
    float CenterToSideDistance() const { return _centerToSideDistance; }
    void SetCenterToSideDistance(float value) { _centerToSideDistance = value < 0.0f ? 0.0f : value; }
    bool WestOpen() const { return _westOpen; }
    void SetWestOpen(bool value) { _westOpen = value; }
    bool EastOpen() const { return _eastOpen; }
    void SetEastOpen(bool value) { _eastOpen = value; }
    bool NorthOpen() const { return _northOpen; }
    void SetNorthOpen(bool value) { _northOpen = value; }
    bool SouthOpen() const { return _southOpen; }
    void SetSouthOpen(bool value) { _southOpen = value; }
    CrossPart StartingCrossPart() const { return _startingCrossPart; }
    void SetStartingCrossPart(CrossPart part) { _startingCrossPart = part; }
    float CentralPart01() const { return _centralPart01; }
    void SetCentralPart01(float value);
    float CrossDistanceTresholdSquared() const { return _crossDistanceTresholdSquared; }
    void SetCrossDistanceTresholdSquared(float value) { _crossDistanceTresholdSquared = value < 0.0f ? 0.0f : value; }

    // The track in use.
    CrossPart CurrentCrossPart = CrossPart::Horizontal;

    // The open edge near which the current track's phase lies; sidePercent is the share of one arm
    // measured from its outer end.
    CrossEdge NearEdge(float sidePercent) const;
    // Whether an object leaving a neighbour tile through fromEdge can enter this tile.
    bool CanYouComeHereFromNeighborTileEdge(CrossEdge fromEdge) const;
    // Makes crossPart current at phase, without moving the object or raising events.
    void SetInitState(CrossPart crossPart, float phase);
    bool IsHorizontalReadyToCross() const;
    bool IsVerticalReadyToCross() const;
    void TryChangeCrossPart();
    void ChangeCrossPart();
    // Builds the ends of both tracks from the open arms.
    void Init();
    static engine::Vector3 ClosestPointOnLine(engine::Vector3 vA, engine::Vector3 vB, engine::Vector3 vPoint);

    void AnimatorUpdate() override;
    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;

protected:
    void Awake() override;
    void Start() override;

private:
    ActionAnimatorTriggerMovableLinear* Track(CrossPart part) const {
        return part == CrossPart::Horizontal ? _horizontalLinear.get() : _verticalLinear.get();
    }
    // The arms of a track: its start (west, south) and its end (east, north).
    bool StartArmOpen(CrossPart part) const { return part == CrossPart::Horizontal ? _westOpen : _southOpen; }
    bool EndArmOpen(CrossPart part) const { return part == CrossPart::Horizontal ? _eastOpen : _northOpen; }
    bool ReadyToCross(CrossPart part) const;
    void BuildTrack(ActionAnimatorTriggerMovableLinear* track, engine::Vector3 axis, bool startOpen, bool endOpen, const char* startName,
                    const char* endName);

    engine::Ref<ActionAnimatorTriggerMovableLinear> _verticalLinear;
    engine::Ref<ActionAnimatorTriggerMovableLinear> _horizontalLinear;
    float _centerToSideDistance = 0.25f;
    bool _westOpen = true;
    bool _eastOpen = true;
    bool _northOpen = true;
    bool _southOpen = true;
    CrossPart _startingCrossPart = CrossPart::Vertical;
    float _centralPart01 = 0.15f;
    float _crossDistanceTresholdSquared = 0.1f;
};

}  // namespace game
