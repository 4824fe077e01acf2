/*
 * Tests by index arithmetic whether the piece is the left, right, upper or lower neighbour of the
 * free cell.
 */
#include "puzzles/ch3/ch3_chest_mini_game.h"

namespace game {

bool CH3_ChestMiniGame::MayMove(GridPosition piece, GridPosition empty) const {
    constexpr int C = countColumns, R = countRows;
    const int e = static_cast<int>(empty);
    const int p = static_cast<int>(piece);
    // The column tests stop a slide from wrapping between rows: for e = 3, p = 2 is one less, but
    // 3 % 3 = 0 rejects it, while p = 0 passes as 3 - 3.
    return (p == e - 1 && e % C > 0) || (e + 1 <= C * R - 1 && e % C != C - 1 && p == e + 1) || (e - C >= 0 && p == e - C) ||
           (e + C <= C * R - 1 && p == e + C);
}

}  // namespace game
