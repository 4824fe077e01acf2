#include "puzzles/ch3/print_press_scroll_task.h"

#include "engine/objects.h"
#include "foundation/logging.h"
#include "puzzles/contract/carried_piece.h"

namespace game {

void PrintPressScrollTask::TakeCopyOf(const engine::GameObject* scrollTemplate, ActionObject* from, engine::Vector3 point) {
    DragAndDropTask::InitActionAnimation(point, from);
    PlayNamedSound(initSound);
    if (!scrollTemplate) {
        Logging::LogBugReport(gameObject()->name() + ": no scroll to copy, nothing is carried", LoggingTagsEnum::ERROR,
                              LoggingPriorityEnum::ERROR);
        return;
    }
    DestroyCopy();  // a copy left by an earlier grab
    _tmpBlanketScroll = engine::Instantiate(*scrollTemplate, startPosition.get());
    SetLayerByName(_tmpBlanketScroll.get(), LayerOnDrag);
    if (_tmpBlanketScroll->transform()->childCount() > 0)
        SetLayerByName(_tmpBlanketScroll->transform()->GetChild(0)->gameObject(), LayerOnDrag);
}

void PrintPressScrollTask::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    // The base call records the new point first, so the copy goes to this update's position and
    // not to the previous one.
    DragAndDropTask::UpdateActionAnimation(newInputPlanePoint, from);
    if (_tmpBlanketScroll) _tmpBlanketScroll->transform()->SetPosition(UpdatedInputPlaneHit());
}

void PrintPressScrollTask::DestroyCopy() {
    if (_tmpBlanketScroll) engine::Destroy(_tmpBlanketScroll.get());
    // The reset leaves the pointer null, so a second call does nothing and later updates skip the
    // move.
    _tmpBlanketScroll.reset();
}

}  // namespace game
