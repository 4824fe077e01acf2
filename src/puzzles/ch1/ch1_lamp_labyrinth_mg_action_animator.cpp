/*
 * Runs the board: it finds what was grabbed, feeds the drag to the matching sub-animator and keeps
 * the cell records in step with the tiles. A slid tile's fields are swapped into the cell where it
 * lands, while a turned tile has its quarter turn recorded. While something is held,
 * AnimatorUpdate watches for the lamp nearing an edge of its track and carries the grab over to
 * the neighbouring tile. Each crossing also starts a new flip pass and checks for the end. Flip
 * routines from an older pass stop when they see that RoutineID has changed.
 */
#include "puzzles/ch1/ch1_lamp_labyrinth_mg_action_animator.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "foundation/helper_functions.h"
#include "puzzles/contract/carried_piece.h"
#include "puzzles/contract/turn_towards.h"

namespace game {

using Angle = CH1_LampLabyrinth_MG_Angle;
using CrossEdge = ActionAnimatorCrossTile::CrossEdge;
using CrossPart = ActionAnimatorCrossTile::CrossPart;

void CH1_LampLabyrinth_MG_ActionAnimator::SetTiles(std::vector<CH1_LampLabyrinth_MG_TileDesc> tiles) { _tiles = std::move(tiles); }
void CH1_LampLabyrinth_MG_ActionAnimator::SetRowsCount(int value) { _rowsCount = std::clamp(value, 1, MaxCellsPerSide); }
// The lower bound of 1 matters, as the row and column sums divide by this count.
void CH1_LampLabyrinth_MG_ActionAnimator::SetColumnsCount(int value) { _columnsCount = std::clamp(value, 1, MaxCellsPerSide); }
// The limit comes from the cells present now, so SetTiles has to come first. With 9 cells a value
// of 12 becomes 8; with no cells every value becomes 0.
void CH1_LampLabyrinth_MG_ActionAnimator::SetIndexOfStartingTileDescriptor(int value) {
    _indexOfStartingTileDescriptor = std::clamp(value, 0, std::max(0, CellCount() - 1));
}
void CH1_LampLabyrinth_MG_ActionAnimator::SetTileEdgeDetection(float value) { _tileEdgeDetection = engine::Mathf::Clamp01(value); }

CrossEdge CH1_LampLabyrinth_MG_ActionAnimator::LocalToGrid(CrossEdge local, Angle angle) {
    if (local == CrossEdge::None) return CrossEdge::None;
    // Edges count from 1 to 4 and wrap round. Local edge 1 on a tile turned once gives 0, which
    // becomes 4; GridToLocal takes 4 with the same turn to 5 and back to 1.
    int g = static_cast<int>(local) - static_cast<int>(angle);
    if (g <= 0) g += 4;
    return static_cast<CrossEdge>(g);
}

CrossEdge CH1_LampLabyrinth_MG_ActionAnimator::GridToLocal(CrossEdge grid, Angle angle) {
    if (grid == CrossEdge::None) return CrossEdge::None;
    int l = static_cast<int>(grid) + static_cast<int>(angle);
    if (l > 4) l -= 4;
    return static_cast<CrossEdge>(l);
}

// East and west are checked against the row's ends, since index + 1 would otherwise run on into
// the next row. With 3 columns and 9 cells, east of 5 is -1, east of 4 is 5, and south of 7 gives
// 10, which the last range check turns into -1.
int CH1_LampLabyrinth_MG_ActionAnimator::NeighborIndex(int index, CrossEdge direction) const {
    int n = -1;
    switch (direction) {
        case CrossEdge::North: n = index - _columnsCount; break;
        case CrossEdge::South: n = index + _columnsCount; break;
        case CrossEdge::East: n = index % _columnsCount == _columnsCount - 1 ? -1 : index + 1; break;
        case CrossEdge::West: n = index % _columnsCount == 0 ? -1 : index - 1; break;
        case CrossEdge::None: break;
    }
    return n >= 0 && n < CellCount() ? n : -1;
}

void CH1_LampLabyrinth_MG_ActionAnimator::Start() {
    Base_MG_ActionAnimator::Start();
    _currentCrossTile = _indexOfStartingTileDescriptor;
}

void CH1_LampLabyrinth_MG_ActionAnimator::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    // One finger at a time: a second one would take the drag from under the first.
    if (!from || InInputManagerInfluence()) return;
    int found = -1;
    for (int i = 0; i < CellCount() && found < 0; ++i)
        if (_tiles[i].MovableTile.get() == from) found = i;

    // Whatever is not the movable tile of some cell is taken for the lamp.
    if (found < 0) {  // the lamp
        SetAnimatedActionObject(from);
        Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
        CH1_LampLabyrinth_MG_TileDesc* cell = CurrentTileDesc();
        // On an empty cell, or before Start has set the lamp's cell, no sub-animator takes the
        // grab and _grabbed stays Nothing.
        if (cell && cell->CrossTile) {
            cell->CrossTile->InitActionAnimation(firstPointOnInputPlane, from);
            _grabbed = Grabbed::Lamp;
        }
        JustMovedToNeighbor = false;
        return;
    }
    // The lamp's cell is kept as an index that no slide updates, so moving this tile away would
    // leave the lamp on an empty cell. Returning before the object is recorded also makes the
    // later moves and release of this grab fall through.
    if (found == _currentCrossTile) return;  // the tile under the lamp never moves

    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    CH1_LampLabyrinth_MG_TileDesc& cell = _tiles[found];
    // A tile that has both animators slides.
    if (cell.MovableTileLinearAnimator) {
        GrabSlide(cell);
    } else if (cell.MovableTileAngular) {
        _linearStartingDesc = found;
        _linearOrAngularAnimator = cell.MovableTileAngular.get();
    }
    // Still null when GrabSlide found no room to move; the drag then reaches no sub-animator.
    if (ActionAnimatorTriggerMovableSimpleBase* animator = _linearOrAngularAnimator.get()) {
        animator->InitActionAnimation(firstPointOnInputPlane, from);
        _grabbed = Grabbed::Tile;
    }
}

// Finds the run of empty cells on both sides of the tile and fits the slide to it, with phase 0 at
// the west end and 1 at the east end. With 5 columns, a tile in cell 6, empty cells 7 and 8 and
// tiles in 5 and 9, the run is 6 to 8 and count is 3.
void CH1_LampLabyrinth_MG_ActionAnimator::GrabSlide(CH1_LampLabyrinth_MG_TileDesc& cell) {
    const int i = cell.Index;
    int east = i;
    while (east + 1 < CellCount() && SameRow(east + 1, i) && !_tiles[east + 1].CrossTile) ++east;
    int west = i;
    while (west - 1 >= 0 && SameRow(west - 1, i) && !_tiles[west - 1].CrossTile) --west;
    const int count = east - west + 1;
    // A run of one cell leaves nowhere to go, and count - 1 would be a division by zero below.
    if (count == 1 || _columnsCount < 2) return;

    _linearStartingDesc = i;
    ActionAnimatorTriggerMovableLinear* slide = cell.MovableTileLinearAnimator.get();
    engine::Transform* start = slide->StartObject();
    engine::Transform* end = slide->EndObject();
    if (start && _tiles[west].StaticDummyPosition) start->SetPosition(_tiles[west].StaticDummyPosition->position());
    if (end && _tiles[east].StaticDummyPosition) end->SetPosition(_tiles[east].StaticDummyPosition->position());
    // Has to follow the moves of both end objects, which set the length of the run.
    slide->UpdateTotalDistance();
    // The slide's distance was measured on the run of its last grab; the run may have grown or shrunk
    // since, so it is taken again from where the tile stands, or the tile would jump at the first step.
    if (start && end && cell.MovableTile) {
        // The tile's position is projected onto the line between the ends, so an offset to the
        // side does not count as distance along the slide.
        const engine::Vector3 on = HelperFunctions::ClosestPointOnLine(start->position(), end->position(), cell.MovableTile->transform()->position());
        slide->SetCurrentDistance(engine::Vector3::Distance(start->position(), on));
    }
    _linearOrAngularAnimator = slide;
    // The snaps are even fractions of the run and depend on nothing but its cell count, so a run
    // of the same length elsewhere can reuse them.
    if (static_cast<int>(slide->Snaps().size()) != count) {
        ActionAnimatorTriggerMovableSimpleBase::PhaseList snaps;
        const float step = 1.0f / static_cast<float>(count - 1);
        for (int k = 0; k < count; ++k) {
            auto snap = std::make_shared<PhaseInfo>();
            snap->SetPhase(static_cast<float>(k) * step);
            // Half a step each way makes neighbouring ranges meet. For 3 cells the step is 0.5,
            // the snaps lie at 0, 0.5 and 1, and each reaches 0.25 to both sides.
            snap->SetRangePlus(step / 2.0f);
            snap->SetRangeMinus(step / 2.0f);
            snaps.push_back(std::move(snap));
        }
        slide->SetSnaps(std::move(snaps));
    }
}

void CH1_LampLabyrinth_MG_ActionAnimator::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    // Moves from a finger that does not hold the puzzle are dropped here.
    if (!from || from != AnimatedActionObject()) return;
    Base_MG_ActionAnimator::UpdateActionAnimation(newInputPlanePoint, from);
    if (_grabbed == Grabbed::Tile) {
        _linearOrAngularAnimator->UpdateActionAnimation(newInputPlanePoint, from);
    } else if (_grabbed == Grabbed::Lamp) {
        CH1_LampLabyrinth_MG_TileDesc* cell = CurrentTileDesc();
        if (cell && cell->CrossTile) cell->CrossTile->UpdateActionAnimation(newInputPlanePoint, from);
    }
}

int CH1_LampLabyrinth_MG_ActionAnimator::NearestCellOfRow(int index, engine::Vector3 position) {
    // Integer division finds the row's first cell: with 5 columns, index 7 gives 5. The end is
    // capped at the cell count in case the last row is short.
    const int first = index / _columnsCount * _columnsCount;
    const int last = std::min(first + _columnsCount, CellCount());
    int nearest = -1;
    float best = 0.0f;
    for (int k = first; k < last; ++k) {
        const engine::Transform* marker = _tiles[k].StaticDummyPosition.get();
        if (!marker) continue;
        const float d = (marker->position() - position).SqrMagnitude();
        // Squared distances order the same way as true ones. On a tie the cell further west is
        // kept; if no cell in the row has a marker the result is -1.
        if (nearest < 0 || d < best) {
            nearest = k;
            best = d;
        }
    }
    return nearest;
}

Angle CH1_LampLabyrinth_MG_ActionAnimator::AngleOfPhase(float phase) const {
    // The first matching range wins, and a phase outside all of them counts as unturned.
    for (const CH1_LampLabyrinth_MG_AngleVal& value : _angleValues)
        if (value.Phase && PhaseInfo::IsInPhaseRange(value.Phase.get(), phase)) return value.Val;
    return Angle::CCW0;
}

void CH1_LampLabyrinth_MG_ActionAnimator::FinishingActionAnimation(ActionObject* from) {
    if (!from || from != AnimatedActionObject()) return;  // not the finger that holds the puzzle
    SetAnimatedActionObject(nullptr);
    Base_MG_ActionAnimator::FinishingActionAnimation(from);
    // Taken and cleared in one step, so the next grab starts from Nothing even if it finds no
    // sub-animator.
    const Grabbed grabbed = std::exchange(_grabbed, Grabbed::Nothing);
    if (grabbed == Grabbed::Tile) {
        ActionAnimatorTriggerMovableSimpleBase* animator = _linearOrAngularAnimator.get();
        if (CH1_LampLabyrinth_MG_TileDesc* start = LinearStartingDesc()) {
            if (animator == start->MovableTileLinearAnimator.get()) {
                // The cell and the quarter turn are judged where the tile is now; its snap then carries it.
                const int landing = NearestCellOfRow(start->Index, from->transform()->position());
                if (landing >= 0) {
                    CH1_LampLabyrinth_MG_TileDesc& to = _tiles[landing];
                    // All the fields that travel with the tile are swapped, while Index and
                    // StaticDummyPosition stay with the cell. A tile landing where it started
                    // swaps with itself and nothing changes. A new per-tile field in the
                    // descriptor needs a swap here too.
                    std::swap(start->CrossTile, to.CrossTile);
                    std::swap(start->MovableTile, to.MovableTile);
                    std::swap(start->MovableTileLinearAnimator, to.MovableTileLinearAnimator);
                    std::swap(start->MovableTileAngular, to.MovableTileAngular);
                    std::swap(start->CurrentAngle, to.CurrentAngle);
                    std::swap(start->TileTransformRoot, to.TileTransformRoot);
                }
            } else if (animator) {
                // A turned tile keeps its cell; the new angle is what LocalToGrid and GridToLocal
                // will use for its edges.
                start->CurrentAngle = AngleOfPhase(animator->CurrentPhase());
            }
        }
        // Cleared before the animator is told of the release; the local pointer still reaches it.
        _linearStartingDesc = -1;
        _linearOrAngularAnimator = nullptr;
        if (animator) animator->FinishingActionAnimation(from);
    } else if (grabbed == Grabbed::Lamp) {
        CH1_LampLabyrinth_MG_TileDesc* cell = CurrentTileDesc();
        if (cell && cell->CrossTile) cell->CrossTile->FinishingActionAnimation(from);
    }
}

void CH1_LampLabyrinth_MG_ActionAnimator::AnimatorUpdate() {
    // Nothing is tested or flipped unless the puzzle is being held, so the first flip pass waits
    // for the first grab.
    if (!InInputManagerInfluence()) return;
    if (!FirstTimeTurnOntiles) {
        FirstTimeTurnOntiles = true;
        TurnOnTilesAround(_currentCrossTile);
    }
    CH1_LampLabyrinth_MG_TileDesc* cell = CurrentTileDesc();
    if (!cell || !cell->CrossTile) return;
    const CrossEdge edge = cell->CrossTile->NearEdge(_tileEdgeDetection);
    if (edge == CrossEdge::None) {
        // The lamp has left the edge it came in by, so it may cross again. Without this flag a
        // lamp just placed at the edge of a tile would be sent straight back.
        JustMovedToNeighbor = false;
        return;
    }
    // A held tile runs the edge test too, but only a dragged lamp crosses into the next cell.
    if (JustMovedToNeighbor || _grabbed != Grabbed::Lamp) return;
    // The edge is turned from this tile's own frame into a grid direction and then into the
    // neighbour's frame, as the two tiles may be turned differently.
    const CrossEdge grid = LocalToGrid(edge, cell->CurrentAngle);
    const int next = NeighborIndex(_currentCrossTile, grid);
    if (next < 0 || !_tiles[next].CrossTile) return;
    const CrossEdge entry = GridToLocal(grid, _tiles[next].CurrentAngle);
    if (!_tiles[next].CrossTile->CanYouComeHereFromNeighborTileEdge(entry)) return;
    MoveLampTo(next, entry);
}

void CH1_LampLabyrinth_MG_ActionAnimator::MoveLampTo(int next, CrossEdge entry) {
    // Taken before the release, which clears the animated object.
    ActionObject* lamp = AnimatedActionObject();
    const engine::Vector3 hit = UpdatedActionObjectHit();
    // The release must come before _currentCrossTile changes, so that it reaches the track being
    // left, and before the new grab, which is refused while one is still held.
    FinishingActionAnimation(lamp);
    ActionAnimatorCrossTile* track = _tiles[next].CrossTile.get();
    // Puts the lamp at the end of the new track where it enters: the vertical part runs from 0 in
    // the north to 1 in the south, the horizontal part from 0 in the east to 1 in the west.
    switch (entry) {
        case CrossEdge::North: track->SetInitState(CrossPart::Vertical, 0.0f); break;
        case CrossEdge::East: track->SetInitState(CrossPart::Horizontal, 0.0f); break;
        case CrossEdge::South: track->SetInitState(CrossPart::Vertical, 1.0f); break;
        case CrossEdge::West: track->SetInitState(CrossPart::Horizontal, 1.0f); break;
        case CrossEdge::None: break;
    }
    _currentCrossTile = next;
    InitActionAnimation(hit, lamp);
    // Set after the new grab because InitActionAnimation clears it.
    JustMovedToNeighbor = true;
    TurnOnTilesAround(next);
    CheckEndMG();
}

void CH1_LampLabyrinth_MG_ActionAnimator::TurnOnTilesAround(int index) {
    if (index < 0 || index >= CellCount()) return;
    // Makes routines of earlier passes stop, so that two of them do not pull one tile in opposite
    // directions.
    ++RoutineID;
    const int row = index / _columnsCount;
    const int column = index % _columnsCount;
    for (CH1_LampLabyrinth_MG_TileDesc& cell : _tiles) {
        if (!cell.TileTransformRoot) continue;
        // With 5 columns and the lamp on cell 6 (row 1, column 1), cell 12 (row 2, column 2)
        // opens, while cell 8 (row 1, column 3) closes.
        const bool open = std::abs(cell.Index / _columnsCount - row) <= 1 && std::abs(cell.Index % _columnsCount - column) <= 1;
        StartRoutine(TurnTile(cell.TileTransformRoot, open, RoutineID));
    }
}

void CH1_LampLabyrinth_MG_ActionAnimator::CloseAllTiles() {
    // Raised here as well, or openings still under way would work against the closing.
    ++RoutineID;
    for (CH1_LampLabyrinth_MG_TileDesc& cell : _tiles)
        if (cell.TileTransformRoot) StartRoutine(TurnTile(cell.TileTransformRoot, false, RoutineID));
}

// The root is held by value, so the flip follows its tile even if a slide swaps the descriptors
// meanwhile.
engine::Routine CH1_LampLabyrinth_MG_ActionAnimator::TurnTile(engine::Ref<engine::Transform> root, bool open, int startID) {
    if (!root) co_return;
    const engine::Quaternion target = engine::Quaternion::Euler(open ? _openedTileAngle : _closedTileAngle);
    // Drawn anew for each tile and pass, so the tiles do not all turn at one speed.
    const float speed = engine::Random::Global().Range(_turningTileMaxDegreesDeltaMin, _turningTileMaxDegreesDeltaMax);
    // Tiles already within a degree of the target stay silent, so a pass is heard just from those
    // that really flip.
    if (engine::Quaternion::Angle(root->localRotation(), target) > 1.0f) PlayNamedSound(TurnTileAudioItem);
    // A newer pass takes over at its next frame.
    while (root && startID == RoutineID && TurnLocalRotationTowards(*root, target, speed)) co_await engine::WaitForNextFrame();
}

// The final tile is known by its track and not by a cell index, so it still counts after being
// slid to another cell.
bool CH1_LampLabyrinth_MG_ActionAnimator::IsMGFinished() {
    const CH1_LampLabyrinth_MG_TileDesc* cell = CurrentTileDesc();
    // An empty cell never counts as the final tile, not even when none is set.
    return cell && cell->CrossTile && cell->CrossTile.get() == _finalCrossTile.get();
}

void CH1_LampLabyrinth_MG_ActionAnimator::SendEndGameSignal() {
    // This only starts the flips; the signal below goes out without waiting for them to end.
    CloseAllTiles();
    Base_MG_ActionAnimator::SendEndGameSignal();
}

}  // namespace game
