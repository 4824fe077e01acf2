#pragma once
// Chapter 5, the tile-path chest: a lid of 8 x 10 tiles, a marker standing on one of them and four
// arrow buttons. An arrow moves the marker one tile onto a tile that is not closed; the tile it leaves
// closes behind it (flips over), a special tile only when it is left the second time. When the marker
// can move no more and every other tile is closed, the tiles play their finish clips in growing
// square rings around the marker and the end signal goes out; stuck with tiles still open, the chest
// sends its own object's name, and the graph resets the lid.

#include <array>
#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/game_object.h"
#include "engine/math/animation_curve.h"
#include "engine/object.h"
#include "engine/rendering/material.h"
#include "objects/action_object.h"
#include "puzzles/ch5/ch5_tile_base.h"
#include "puzzles/contract/base_mg_action_animator.h"

namespace game {

class CH5_ChestMiniGameBase : public Base_MG_ActionAnimator {
public:
    // Declared with the chest; its logic does not use them.
    enum class CH5_StateGame : int { NOT_FINISH = 0, FINISH = 1, BLOCKED = 2 };
    enum class CH5_SquarePoint : int { LEFT_UP = 0, LEFT_DOWN = 1, RIGHT_UP = 2, RIGHT_DOWN = 3 };

    static constexpr int LIMIT_ROWS = 8;
    static constexpr int LIMIT_COLUMNS = 10;
    static constexpr const char* CLICK_UP = "CLICKED_UP";
    static constexpr const char* CLICK_DOWN = "CLICKED_DOWN";
    static constexpr const char* CLICK_RIGHT = "CLICKED_RIGHT";
    static constexpr const char* CLICK_LEFT = "CLICKED_LEFT";
    static constexpr const char* MOVEMENT_TAIL = "chest_tile_move_S";
    static constexpr const char* ROTATE_TAIL = "chest_tile_rotate_S";
    static constexpr const char* MAGNETIC_TAIL = "chest_tile_finished_S";
    static constexpr const char* SPECIAL_TAIL = "chest_tile_yellow_S";
    static constexpr const char* FINISH_TAIL = "chest_tile_mg_finish_S";

    engine::Ref<CH5_TileBase> startTile;
    engine::Ref<engine::GameObject> mainTile;   // the marker
    engine::Ref<engine::GameObject> rootTiles;  // its children hold the tiles, row by row
    engine::Ref<ActionObject> UP_ARROW;
    engine::Ref<ActionObject> DOWN_ARROW;
    engine::Ref<ActionObject> RIGHT_ARROW;
    engine::Ref<ActionObject> LEFT_ARROW;
    float MovementDuration = 0.3f;
    float MovementDurationRotation = 0.3f;
    // Default clips of tiles that start closed, and of tiles that start open or special; their finish clips.
    std::shared_ptr<engine::AnimationClip> animationClip0;
    std::shared_ptr<engine::AnimationClip> animationClip180;
    std::shared_ptr<engine::AnimationClip> finishAnimation0;
    std::shared_ptr<engine::AnimationClip> finishAnimation180;
    std::shared_ptr<engine::Material> baseMaterial;
    std::shared_ptr<engine::Material> specialMaterial;
    engine::AnimationCurve _phaseCurveRotation = engine::AnimationCurve::LinearZeroToOne();
    engine::AnimationCurve _phaseCurve = engine::AnimationCurve::LinearZeroToOne();

    bool tileIsMoving() const { return _tileIsMoving; }
    CH5_TileBase* currentTile() const { return _currentTile.get(); }
    int currentRow() const { return _currentRow; }
    int currentColumn() const { return _currentColumn; }
    // The tile of a grid cell; null outside the grid or for a cell without a tile.
    CH5_TileBase* TileAt(int row, int column) const;

    // The number of finish rings for the marker's column (kept as the lid was designed).
    static int RingCount(int column) { return column <= 3 ? 9 - column : column + 1; }

    // Marker and lid back to the start; a move in flight is stopped first.
    void REFLNODE_resetMiniGame();
    // The blocked signal, so a reset button takes the same graph path as a stuck marker.
    void REFLNODE_resetMiniGameButton();

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;

protected:
    void Awake() override;
    // The chest checks the end only once it is solved.
    bool IsMGFinished() override { return true; }

private:
    void initMatrix();
    void findCurrentTileAndSetIndexes();
    void tryGetNewPositionTile(int changePositionColumn, int changePositionRow);
    void prepareRotateTile(CH5_TileBase* nextTile, int column, int row);
    void setCurrent(CH5_TileBase* tile, int column, int row);
    void checkFinish();
    bool checkBlockedStates() const;
    void sendBlocked();
    engine::Routine moveMainTileToObject(engine::Ref<CH5_TileBase> target, int column, int row);
    engine::Routine rotateCurrentTile(engine::Ref<CH5_TileBase> nextTile, int column, int row);
    engine::Routine playMagnetEffect(int column, int row);
    engine::Routine playFinishAnimation();

    bool _tileIsMoving = false;
    engine::Ref<CH5_TileBase> _currentTile;
    int _currentRow = 0;
    int _currentColumn = 0;
    std::array<std::array<engine::Ref<CH5_TileBase>, LIMIT_COLUMNS>, LIMIT_ROWS> tilesState;
};

}  // namespace game
