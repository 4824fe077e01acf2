#pragma once
// Chapter 1, the lamp labyrinth: a board of square cells (at most 15 by 15) holding tiles, each with a
// cross-shaped track along which the lamp is dragged. Sliding tiles move along their row into empty
// cells, turning tiles turn in quarter turns. The lamp passes to a neighbouring tile at the end of its
// track when the neighbour's track is open on the facing side. The tiles within one cell of the lamp
// flip open, the others closed. Solved when the lamp stands on the final tile.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "objects/action_animator_cross_tile.h"
#include "objects/action_animator_trigger_movable_angular.h"
#include "objects/action_animator_trigger_movable_linear.h"
#include "objects/action_object.h"
#include "objects/phase_info.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

// Quarter turns counter-clockwise.
enum class CH1_LampLabyrinth_MG_Angle { CCW0 = 0, CCW1 = 1, CCW2 = 2, CCW3 = 3 };

struct CH1_LampLabyrinth_MG_AngleVal {
    CH1_LampLabyrinth_MG_Angle Val = CH1_LampLabyrinth_MG_Angle::CCW0;
    std::shared_ptr<PhaseInfo> Phase;
};

struct CH1_LampLabyrinth_MG_TileDesc {
    explicit CH1_LampLabyrinth_MG_TileDesc(int index) : Index(index) {}

    int Index;
    engine::Ref<engine::Transform> StaticDummyPosition;  // fixed marker at the cell's centre
    // What follows belongs to the tile now in the cell and moves with it.
    engine::Ref<ActionAnimatorCrossTile> CrossTile;  // unset: the cell is empty
    engine::Ref<ActionObject> MovableTile;
    engine::Ref<ActionAnimatorTriggerMovableLinear> MovableTileLinearAnimator;
    engine::Ref<ActionAnimatorTriggerMovableAngular> MovableTileAngular;
    CH1_LampLabyrinth_MG_Angle CurrentAngle = CH1_LampLabyrinth_MG_Angle::CCW0;
    engine::Ref<engine::Transform> TileTransformRoot;  // the part that flips; unset: never flips
};

class CH1_LampLabyrinth_MG_ActionAnimator : public Base_MG_ActionAnimator {
public:
    using CrossEdge = ActionAnimatorCrossTile::CrossEdge;
    static constexpr int MaxCellsPerSide = 15;

    ActionAnimatorCrossTile* FinalCrossTile() const { return _finalCrossTile.get(); }
    void SetFinalCrossTile(ActionAnimatorCrossTile* tile) { _finalCrossTile = tile; }
    // The cells in row-major order; entry i is the cell whose Index is i.
    std::vector<CH1_LampLabyrinth_MG_TileDesc>& Tiles() { return _tiles; }
    void SetTiles(std::vector<CH1_LampLabyrinth_MG_TileDesc> tiles);
    int RowsCount() const { return _rowsCount; }
    void SetRowsCount(int value);
    int ColumnsCount() const { return _columnsCount; }
    void SetColumnsCount(int value);
    int IndexOfStartingTileDescriptor() const { return _indexOfStartingTileDescriptor; }
    void SetIndexOfStartingTileDescriptor(int value);
    float TileEdgeDetection() const { return _tileEdgeDetection; }
    void SetTileEdgeDetection(float value);
    std::vector<CH1_LampLabyrinth_MG_AngleVal>& AngleValues() { return _angleValues; }
    void SetAngleValues(std::vector<CH1_LampLabyrinth_MG_AngleVal> values) { _angleValues = std::move(values); }
    engine::Vector3 ClosedTileAngle() const { return _closedTileAngle; }
    void SetClosedTileAngle(engine::Vector3 euler) { _closedTileAngle = euler; }
    engine::Vector3 OpenedTileAngle() const { return _openedTileAngle; }
    void SetOpenedTileAngle(engine::Vector3 euler) { _openedTileAngle = euler; }
    float TurningTileMaxDegreesDeltaMin() const { return _turningTileMaxDegreesDeltaMin; }
    void SetTurningTileMaxDegreesDeltaMin(float value) { _turningTileMaxDegreesDeltaMin = value; }
    float TurningTileMaxDegreesDeltaMax() const { return _turningTileMaxDegreesDeltaMax; }
    void SetTurningTileMaxDegreesDeltaMax(float value) { _turningTileMaxDegreesDeltaMax = value; }

    std::string TurnTileAudioItem = "lamp_turn_S";

    // The cell the lamp is on; null before the first frame.
    CH1_LampLabyrinth_MG_TileDesc* CurrentTileDesc() { return CellAt(_currentCrossTile); }
    // The cell the dragged tile occupied at the grab, while it is dragged.
    CH1_LampLabyrinth_MG_TileDesc* LinearStartingDesc() { return CellAt(_linearStartingDesc); }
    ActionAnimatorTriggerMovableSimpleBase* LinearOrAngularAnimator() const { return _linearOrAngularAnimator.get(); }
    bool JustMovedToNeighbor = false;
    bool FirstTimeTurnOntiles = false;
    int RoutineID = 0;

    // The grid direction that a tile turned by angle faces with its local edge, and back.
    static CrossEdge LocalToGrid(CrossEdge local, CH1_LampLabyrinth_MG_Angle angle);
    static CrossEdge GridToLocal(CrossEdge grid, CH1_LampLabyrinth_MG_Angle angle);
    // The neighbouring cell's index in a grid direction, or -1.
    int NeighborIndex(int index, CrossEdge direction) const;

    void AnimatorUpdate() override;
    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;

protected:
    void Start() override;
    // A closing pass of every flip part first.
    void SendEndGameSignal() override;
    bool IsMGFinished() override;

private:
    // Which sub-animator took the current grab; only that one gets its moves and its release.
    enum class Grabbed { Nothing, Lamp, Tile };

    CH1_LampLabyrinth_MG_TileDesc* CellAt(int index) { return index >= 0 && index < CellCount() ? &_tiles[index] : nullptr; }
    int CellCount() const { return static_cast<int>(_tiles.size()); }
    bool SameRow(int a, int b) const { return a / _columnsCount == b / _columnsCount; }
    void GrabSlide(CH1_LampLabyrinth_MG_TileDesc& cell);
    int NearestCellOfRow(int index, engine::Vector3 position);
    CH1_LampLabyrinth_MG_Angle AngleOfPhase(float phase) const;
    void MoveLampTo(int neighbor, CrossEdge entry);
    // Flips the 3-by-3 block around the cell open and every other flip part closed.
    void TurnOnTilesAround(int index);
    void CloseAllTiles();
    engine::Routine TurnTile(engine::Ref<engine::Transform> root, bool open, int startID);

    engine::Ref<ActionAnimatorCrossTile> _finalCrossTile;
    std::vector<CH1_LampLabyrinth_MG_TileDesc> _tiles;
    int _rowsCount = 1;
    int _columnsCount = 1;
    int _indexOfStartingTileDescriptor = 0;
    float _tileEdgeDetection = 0.1f;
    std::vector<CH1_LampLabyrinth_MG_AngleVal> _angleValues;
    engine::Vector3 _closedTileAngle{0.0f, 0.0f, 0.0f};
    engine::Vector3 _openedTileAngle{180.0f, 0.0f, 0.0f};
    float _turningTileMaxDegreesDeltaMin = 50.0f;
    float _turningTileMaxDegreesDeltaMax = 100.0f;
    int _currentCrossTile = -1;
    int _linearStartingDesc = -1;
    engine::Ref<ActionAnimatorTriggerMovableSimpleBase> _linearOrAngularAnimator;
    Grabbed _grabbed = Grabbed::Nothing;
};

}  // namespace game
