/*
 * Adds to the scroll task a stack of scroll objects that start hidden and appear one by one as
 * drops succeed.
 */
#pragma once
// The print press: the printed scroll carried to its stack.

#include <vector>

#include "puzzles/ch3/print_press_scroll_task.h"

namespace game {

class Achievement_PrintPressMovingPrintedScroll : public PrintPressScrollTask {
public:
    engine::Ref<engine::GameObject> printedScroll;
    engine::Ref<engine::GameObject> originalScroll;
    engine::Ref<engine::GameObject> shadowOriginalScroll;
    // Revealed in list order, so this order is how the stack grows; an empty entry uses up a drop
    // without showing anything.
    std::vector<engine::Ref<engine::GameObject>> printedScrolls;
    const int maxCountPrintedScrolls = 20;

    int countPrintedScrolls() const { return _countPrintedScrolls; }

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;

protected:
    void Awake() override;

private:
    void ShowOriginal(bool shown);

    int _countPrintedScrolls = 0;
};

}  // namespace game
