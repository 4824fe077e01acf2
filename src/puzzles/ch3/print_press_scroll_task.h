#pragma once
// The print-press tasks: a grab makes a copy of a scroll under the resting place and the finger
// carries the copy; the grabbed object itself stays put. The copy follows the plane points that the
// inherited drag calls record, so the scene sets the task's own AnimatedActionObject.

#include "engine/game_object.h"
#include "puzzles/ch3/drag_and_drop_task.h"

namespace game {

class PrintPressScrollTask : public DragAndDropTask {
public:
    // The copy being carried, or null.
    engine::GameObject* tmpBlanketScroll() const { return _tmpBlanketScroll.get(); }

    void UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) override;

protected:
    // The grab: plays the grab sound and makes the copy; a missing template makes none.
    void TakeCopyOf(const engine::GameObject* scrollTemplate, ActionObject* from, engine::Vector3 point);
    void DestroyCopy();

private:
    engine::Ref<engine::GameObject> _tmpBlanketScroll;
};

}  // namespace game
