#pragma once
// Chapter 3, the chest lid: a 3 by 3 board with one free cell; a piece orthogonally next to the free
// cell may slide into it.

#include "puzzles/contract/sliding_pieces_mini_game.h"

namespace game {

// Row-major: cell = row * countColumns + column.
enum class CH3_ChestMiniGame_GridPosition {
    TOP_LEFT = 0,
    TOP_MIDDLE = 1,
    TOP_RIGHT = 2,
    MIDDLE_LEFT = 3,
    MIDDLE_MIDDLE = 4,
    MIDDLE_RIGHT = 5,
    BOTTOM_LEFT = 6,
    BOTTOM_MIDDLE = 7,
    BOTTOM_RIGHT = 8,
};

class CH3_ChestMiniGame : public SlidingPiecesMiniGame<CH3_ChestMiniGame_GridPosition> {
public:
    using GridPosition = CH3_ChestMiniGame_GridPosition;

    static constexpr int countColumns = 3;
    static constexpr int countRows = 3;

protected:
    bool MayMove(GridPosition piece, GridPosition empty) const override;
};

}  // namespace game
