/*
 * Allows a move when some row for the piece's cell lists the free cell; several rows for one cell
 * add up, and an empty table allows nothing.
 */
#include "puzzles/ch3/ch3_alpha_best_mini_game.h"

#include <algorithm>

namespace game {

bool CH3_AlphaBestMiniGame::MayMove(GridPosition piece, GridPosition empty) const {
    return std::any_of(neighBors.begin(), neighBors.end(), [piece, empty](const NeighBors& row) {
        return row.gridPosition == piece && std::find(row.neighBors.begin(), row.neighBors.end(), empty) != row.neighBors.end();
    });
}

}  // namespace game
