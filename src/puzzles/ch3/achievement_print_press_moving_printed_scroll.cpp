/*
 * Carries a copy of the printed scroll while the original and its shadow are hidden, then either
 * reveals the next scroll of the stack or shows the original again. Awake hides the stack, and
 * _countPrintedScrolls serves both as the number revealed and as the index of the next one.
 */
#include "puzzles/ch3/achievement_print_press_moving_printed_scroll.h"

#include <algorithm>

#include "puzzles/contract/carried_piece.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void Achievement_PrintPressMovingPrintedScroll::Awake() {
    PrintPressScrollTask::Awake();
    for (const engine::Ref<engine::GameObject>& scroll : printedScrolls) Show(scroll, false);
}

void Achievement_PrintPressMovingPrintedScroll::ShowOriginal(bool shown) {
    Show(originalScroll, shown);
    Show(shadowOriginalScroll, shown);
}

void Achievement_PrintPressMovingPrintedScroll::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    TakeCopyOf(printedScroll.get(), from, firstPointOnInputPlane);
    ShowOriginal(false);
}

void Achievement_PrintPressMovingPrintedScroll::FinishingActionAnimation(ActionObject* from) {
    const bool dropped = IsDropOnPlace();
    PlayNamedSound(finishSound);
    if (dropped) {
        // The stack stops at its last object when it holds fewer than the maximum.
        const int shown = std::min(maxCountPrintedScrolls, static_cast<int>(printedScrolls.size()));
        // With 5 scrolls in the list the limit is min(20, 5) = 5: the fifth drop shows index 4,
        // and a sixth shows nothing new but still runs CheckEndMG.
        if (_countPrintedScrolls < shown) {
            Show(printedScrolls[static_cast<std::size_t>(_countPrintedScrolls)], true);
            ++_countPrintedScrolls;
        }
        DestroyCopy();
        CheckEndMG();
    } else {
        DestroyCopy();
        ShowOriginal(true);
    }
    PrintPressScrollTask::FinishingActionAnimation(from);
}

}  // namespace game
