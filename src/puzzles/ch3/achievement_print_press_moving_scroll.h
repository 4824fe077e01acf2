#pragma once
// The print press: the blanket scroll carried to the press.

#include "puzzles/ch3/print_press_scroll_task.h"

namespace game {

class Achievement_PrintPressMovingScroll : public PrintPressScrollTask {
public:
    engine::Ref<engine::GameObject> blanketScroll;

    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
};

}  // namespace game
