#pragma once
// Chapter 3, the alphabet board: seven cells, one of them free; which cell a piece may slide to from
// which is an editor table, read one way only (a row of A listing B allows A to B, not B to A).

#include <vector>

#include "puzzles/contract/sliding_pieces_mini_game.h"

namespace game {

enum class CH3_AlphaBestMiniGame_GridPosition {
    TOP_LEFT = 0,
    TOP_MIDDLE = 1,
    TOP_RIGHT = 2,
    MIDDLE = 3,
    BOTTOM_LEFT = 4,
    BOTTOM_MIDDLE = 5,
    BOTTOM_RIGHT = 6,
};

class CH3_AlphaBestMiniGame : public SlidingPiecesMiniGame<CH3_AlphaBestMiniGame_GridPosition> {
public:
    using GridPosition = CH3_AlphaBestMiniGame_GridPosition;
    // From gridPosition a piece may slide to any cell of neighBors.
    struct NeighBors {
        std::vector<GridPosition> neighBors;
        GridPosition gridPosition{};
    };

    std::vector<NeighBors>& NeighBorsTable() { return neighBors; }
    void SetNeighBorsTable(std::vector<NeighBors> table) { neighBors = std::move(table); }

protected:
    bool MayMove(GridPosition piece, GridPosition empty) const override;

private:
    std::vector<NeighBors> neighBors;
};

}  // namespace game
