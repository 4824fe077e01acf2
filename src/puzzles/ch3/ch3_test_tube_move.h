#pragma once
// Chapter 3, the test tube: the grabbed object follows the finger on its input plane; let go over
// the place it stays there, untouchable, and the task is done; let go elsewhere it goes back.

#include "puzzles/ch3/drag_and_drop_task.h"

namespace game {

class CH3_TestTubeMove : public DragAndDropTask {
public:
    void InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) override;
    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;
    void FinishingActionAnimation(ActionObject* from) override;
};

}  // namespace game
