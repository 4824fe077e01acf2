/*
 * Moves a marker over a grid of tiles, closes the tiles it leaves and decides after each completed
 * move whether the lid is solved, stuck or still open. An arrow press becomes a column and row
 * change; if the target can be entered, one routine slides the marker and, when the tile left
 * behind closes, a second one flips it. _tileIsMoving covers both and keeps further presses out.
 * The current tile, row and column change together once the step is complete, and checkFinish
 * reads them next. A reset stops the routines and restores what initMatrix saved.
 */
#include "puzzles/ch5/ch5_chest_mini_game_base.h"

#include <algorithm>
#include <cstdlib>

#include "engine/reflection/class_binder.h"
#include "engine/transform.h"
#include "puzzles/contract/carried_piece.h"
#include "puzzles/contract/timed_run.h"

namespace game {

namespace {
const engine::ClassRegistration<CH5_ChestMiniGameBase, engine::Script> ch5ChestMiniGameBaseReflection([](auto& c) {
    c.Method(engine::Signature("REFLNODE_resetMiniGame"), &CH5_ChestMiniGameBase::REFLNODE_resetMiniGame);
    c.Method(engine::Signature("REFLNODE_resetMiniGameButton"), &CH5_ChestMiniGameBase::REFLNODE_resetMiniGameButton);
});

// A clip that is not set counts as 0 seconds.
float LengthOf(const std::shared_ptr<engine::AnimationClip>& clip) { return clip ? clip->length() : 0.0f; }

// The four side neighbours, the same steps the arrows can make; diagonals do not count.
constexpr int kNeighbours[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // row, column
}  // namespace

void CH5_ChestMiniGameBase::Awake() {
    Base_MG_ActionAnimator::Awake();
    _currentTile = startTile;
    // The grid has to be filled first, because the search for the start tile goes through it.
    initMatrix();
    findCurrentTileAndSetIndexes();
}

// Takes the row first, while the move methods take the column first. The null outside the grid
// lets callers probe past the border without their own checks.
CH5_TileBase* CH5_ChestMiniGameBase::TileAt(int row, int column) const {
    if (row < 0 || row >= LIMIT_ROWS || column < 0 || column >= LIMIT_COLUMNS) return nullptr;
    return tilesState[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].get();
}

// Meant to run once, as it adds an animation component to each tile it places. Tiles beyond the 80
// cells are ignored, and cells without a tile stay null.
void CH5_ChestMiniGameBase::initMatrix() {
    for (auto& row : tilesState) row.fill(nullptr);
    engine::GameObject* root = rootTiles.get();
    if (!root) return;
    const std::vector<CH5_TileBase*> tiles = root->GetComponentsInChildren<CH5_TileBase>();
    const std::size_t count = std::min<std::size_t>(tiles.size(), LIMIT_ROWS * LIMIT_COLUMNS);
    for (std::size_t i = 0; i < count; ++i) {
        CH5_TileBase* tile = tiles[i];
        // Ten tiles fill a row: tile 23 goes to row 2, column 3. The order of the children
        // therefore decides the layout.
        tilesState[i / LIMIT_COLUMNS][i % LIMIT_COLUMNS] = tile;
        auto* player = tile->gameObject()->AddComponent<engine::Animation>();
        tile->Animation = player;
        const bool closed = tile->tileState == CH5_TileStateEnum::CLOSED;
        const std::shared_ptr<engine::AnimationClip>& clip = closed ? animationClip0 : animationClip180;
        const std::shared_ptr<engine::AnimationClip>& finish = closed ? finishAnimation0 : finishAnimation180;
        player->SetClip(clip);
        if (finish) player->AddClip(finish, finish->name());
        tile->finishTileAnimation = finish ? finish->name() : std::string();
        if (clip) player->AddClip(clip, clip->name());
        // The rotation and state saved here are what REFLNODE_resetMiniGame puts back.
        tile->startLocalRotation = tile->transform()->localRotation();
        tile->initState = tile->tileState;
    }
}

// If the current tile is not set or not in the grid, the row and column keep their old values.
void CH5_ChestMiniGameBase::findCurrentTileAndSetIndexes() {
    const CH5_TileBase* current = _currentTile.get();
    if (!current) return;
    for (int row = 0; row < LIMIT_ROWS; ++row)
        for (int column = 0; column < LIMIT_COLUMNS; ++column)
            if (TileAt(row, column) == current) {
                _currentRow = row;
                _currentColumn = column;
                return;
            }
}

void CH5_ChestMiniGameBase::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    Base_MG_ActionAnimator::InitActionAnimation(firstPointOnInputPlane, from);
    // Presses during a move or flip are dropped here without a signal, though the base class has
    // already been told of them.
    if (_tileIsMoving || !from) return;
    // The press is signalled before the move is tried, also when it turns out impossible.
    if (from == UP_ARROW.get()) {
        SendMinigameCustomSignal(CLICK_UP);
        // The column change comes first, then the row change; going up lowers the row index.
        tryGetNewPositionTile(0, -1);
    } else if (from == DOWN_ARROW.get()) {
        SendMinigameCustomSignal(CLICK_DOWN);
        tryGetNewPositionTile(0, 1);
    } else if (from == RIGHT_ARROW.get()) {
        SendMinigameCustomSignal(CLICK_RIGHT);
        tryGetNewPositionTile(1, 0);
    } else if (from == LEFT_ARROW.get()) {
        SendMinigameCustomSignal(CLICK_LEFT);
        tryGetNewPositionTile(-1, 0);
    }
}

void CH5_ChestMiniGameBase::tryGetNewPositionTile(int changePositionColumn, int changePositionRow) {
    const int column = _currentColumn + changePositionColumn;
    const int row = _currentRow + changePositionRow;
    CH5_TileBase* target = TileAt(row, column);
    // A refused move has not touched _tileIsMoving, so the arrows keep working. From row 0, up
    // asks for row -1, gets null and ends here.
    if (!target || target->tileState == CH5_TileStateEnum::CLOSED || !_currentTile) return;
    StartRoutine(moveMainTileToObject(target, column, row));
}

engine::Routine CH5_ChestMiniGameBase::moveMainTileToObject(engine::Ref<CH5_TileBase> target, int column, int row) {
    engine::GameObject* marker = mainTile.get();
    const engine::Vector3 start = marker ? marker->transform()->position() : engine::Vector3();
    // Stays set through the slide and a following flip; each way out of the step has to clear it,
    // or the arrows stay dead.
    _tileIsMoving = true;
    PlayNamedSound(MOVEMENT_TAIL);
    engine::Routine motion = RunTimed(
        MovementDuration, _phaseCurve,
        [this, start, target](float eased) {
            engine::GameObject* m = mainTile.get();
            if (m && target) m->transform()->SetPosition(engine::Vector3::Lerp(start, target->transform()->position(), eased));
        },
        "CH5_ChestMiniGameBase " + gameObject()->name() + " marker move");
    co_await motion;  // named: no temporary lives across the wait
    // Fetched again after the wait. If the tile is gone, the current tile, row and column still
    // name the one the marker came from.
    CH5_TileBase* next = target.get();
    if (!next) {  // the tile went away during the move
        _tileIsMoving = false;
        co_return;
    }
    StartRoutine(playMagnetEffect(column, row));
    // Landing on a special tile changes only its material; its state drops when the marker leaves
    // it.
    if (next->tileState == CH5_TileStateEnum::UNIQUE) {
        PlayNamedSound(SPECIAL_TAIL);
        next->changeMaterial(baseMaterial);
    }
    prepareRotateTile(next, column, row);
}

// Lowers the state of the tile being left by one step. This relies on the enum values lying one
// apart with CLOSED the lowest, and the guard keeps a closed tile from going below it.
void CH5_ChestMiniGameBase::prepareRotateTile(CH5_TileBase* nextTile, int column, int row) {
    CH5_TileBase* left = _currentTile.get();
    if (left && left->tileState != CH5_TileStateEnum::CLOSED)
        left->tileState = static_cast<CH5_TileStateEnum>(static_cast<int>(left->tileState) - 1);
    if (left && left->tileState == CH5_TileStateEnum::CLOSED) {
        // The current tile must not be replaced yet: the flip routine takes the tile to turn from
        // _currentTile and updates the position itself when done.
        StartRoutine(rotateCurrentTile(nextTile, column, row));
        return;
    }
    _tileIsMoving = false;
    setCurrent(nextTile, column, row);
    checkFinish();
}

void CH5_ChestMiniGameBase::setCurrent(CH5_TileBase* tile, int column, int row) {
    _currentTile = tile;
    _currentColumn = column;
    _currentRow = row;
}

engine::Routine CH5_ChestMiniGameBase::rotateCurrentTile(engine::Ref<CH5_TileBase> nextTile, int column, int row) {
    // Copied now, because setCurrent replaces _currentTile at the end. The flip ends at a fixed
    // local rotation, not at a half turn added to the present one.
    engine::Ref<CH5_TileBase> left = _currentTile;
    const engine::Quaternion from = left ? left->transform()->localRotation() : engine::Quaternion::Identity();
    const engine::Quaternion to = engine::Quaternion::Euler(180.0f, 0.0f, 0.0f);
    PlayNamedSound(ROTATE_TAIL);
    engine::Routine motion = RunTimed(
        MovementDurationRotation, _phaseCurveRotation,
        [left, from, to](float eased) {
            if (left) left->transform()->SetLocalRotation(engine::Quaternion::Lerp(from, to, eased));
        },
        "CH5_ChestMiniGameBase " + gameObject()->name() + " tile flip");
    co_await motion;  // named: no temporary lives across the wait
    // The position has to be updated before checkFinish, which looks at the neighbours of the
    // current row and column.
    setCurrent(nextTile.get(), column, row);
    _tileIsMoving = false;
    checkFinish();
}

// The sound is started once for each closed neighbour, so up to four times for one landing.
engine::Routine CH5_ChestMiniGameBase::playMagnetEffect(int column, int row) {
    for (const auto& step : kNeighbours) {
        CH5_TileBase* tile = TileAt(row + step[0], column + step[1]);
        if (!tile || tile->tileState != CH5_TileStateEnum::CLOSED) continue;
        PlayNamedSound(MAGNETIC_TAIL);
        tile->playRotateAnimation();
    }
    co_await engine::WaitForSeconds(LengthOf(animationClip180));
    co_await engine::WaitForNextFrame();
}

// One neighbour that is not closed means the game goes on. Cells off the grid count as no way out:
// at row 0, column 0 only the tiles below and to the right matter.
void CH5_ChestMiniGameBase::checkFinish() {
    for (const auto& step : kNeighbours) {
        const CH5_TileBase* tile = TileAt(_currentRow + step[0], _currentColumn + step[1]);
        if (tile && tile->tileState != CH5_TileStateEnum::CLOSED) return;
    }
    if (checkBlockedStates())
        StartRoutine(playFinishAnimation());
    else
        sendBlocked();
}

// Returns true when the lid is solved, that is, when no tile but the marker's own is still open.
// That one is left out because it closes only when the marker leaves it.
bool CH5_ChestMiniGameBase::checkBlockedStates() const {
    const CH5_TileBase* current = _currentTile.get();
    for (const auto& row : tilesState)
        for (const engine::Ref<CH5_TileBase>& cell : row) {
            const CH5_TileBase* tile = cell.get();
            if (tile && tile->tileState != CH5_TileStateEnum::CLOSED && tile != current) return false;
        }
    return true;
}

void CH5_ChestMiniGameBase::sendBlocked() { SendMinigameCustomSignal(gameObject()->name()); }

engine::Routine CH5_ChestMiniGameBase::playFinishAnimation() {
    // For column 2 this gives 7 rings, enough to reach column 9.
    const int rings = RingCount(_currentColumn);
    PlayNamedSound(FINISH_TAIL);
    for (int k = 1; k <= rings; ++k) {
        for (int row = _currentRow - k; row <= _currentRow + k; ++row)
            for (int column = _currentColumn - k; column <= _currentColumn + k; ++column) {
                // Keeps only the outline of the square, as the inner cells played in earlier
                // rings. Ring 1 has 8 cells and ring 2 has 16; those off the grid come back null.
                if (std::max(std::abs(row - _currentRow), std::abs(column - _currentColumn)) != k) continue;
                if (CH5_TileBase* tile = TileAt(row, column)) tile->playFinishAnimation();
            }
        // finishAnimation180 sets the pace for the whole ring, also for tiles that play the other
        // finish clip.
        co_await engine::WaitForSeconds(LengthOf(finishAnimation180) - 0.04f);
        co_await engine::WaitForNextFrame();
    }
    // IsMGFinished returns true unconditionally here, so this call must come only after
    // checkFinish has found the lid solved.
    CheckEndMG();
}

void CH5_ChestMiniGameBase::REFLNODE_resetMiniGame() {
    // A move or flip in flight would go on writing into the reset lid.
    StopAllRoutines();
    // A stopped routine no longer reaches the line that clears this flag, so it is cleared here.
    _tileIsMoving = false;
    _currentTile = startTile;
    if (CH5_TileBase* start = startTile.get(); start && mainTile) mainTile->transform()->SetPosition(start->transform()->position());
    for (const auto& row : tilesState)
        for (const engine::Ref<CH5_TileBase>& cell : row) {
            CH5_TileBase* tile = cell.get();
            if (!tile) continue;
            tile->tileState = tile->initState;
            tile->transform()->SetLocalRotation(tile->startLocalRotation);
            // Landing on a special tile gave it the base material, so its own has to be put back.
            if (tile->initState == CH5_TileStateEnum::UNIQUE) tile->changeMaterial(specialMaterial);
        }
    // Follows the change of _currentTile, since the row and column are looked up from it.
    findCurrentTileAndSetIndexes();
}

void CH5_ChestMiniGameBase::REFLNODE_resetMiniGameButton() { sendBlocked(); }

}  // namespace game
