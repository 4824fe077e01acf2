/*
 * Takes a copy of the blanket scroll for the drag and checks for the end of the game when it is
 * dropped in place.
 */
#include "puzzles/ch3/achievement_print_press_moving_scroll.h"

#include "puzzles/contract/carried_piece.h"

namespace game {

void Achievement_PrintPressMovingScroll::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    TakeCopyOf(blanketScroll.get(), from, firstPointOnInputPlane);
}

void Achievement_PrintPressMovingScroll::FinishingActionAnimation(ActionObject* from) {
    const bool dropped = IsDropOnPlace();
    PlayNamedSound(finishSound);
    if (dropped) CheckEndMG();
    // Runs after a miss too, so the copy ends with the drag.
    DestroyCopy();
    PrintPressScrollTask::FinishingActionAnimation(from);
}

}  // namespace game
