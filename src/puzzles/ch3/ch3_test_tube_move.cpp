/*
 * Carries a grabbed piece along the input plane and settles it on release. The animated action
 * object is set at the grab, moved by the updates and cleared at the end.
 */
#include "puzzles/ch3/ch3_test_tube_move.h"

#include "engine/game_object.h"
#include "objects/action_object.h"
#include "puzzles/contract/carried_piece.h"

namespace game {

void CH3_TestTubeMove::InitActionAnimation(engine::Vector3 firstPointOnInputPlane, ActionObject* from) {
    SetAnimatedActionObject(from);
    DragAndDropTask::InitActionAnimation(firstPointOnInputPlane, from);
    if (!from) return;
    // Stays off for the whole drag; on release only the put-back branch turns it on again.
    SetPieceColliderEnabled(from, false);
    PlayNamedSound(initSound);
    SetLayerByName(from->gameObject(), LayerOnDrag);
}

void CH3_TestTubeMove::UpdateActionAnimation(engine::Vector3 newInputPlanePoint, ActionObject* from) {
    DragAndDropTask::UpdateActionAnimation(newInputPlanePoint, from);
    if (ActionObject* carried = AnimatedActionObject()) carried->transform()->SetPosition(UpdatedInputPlaneHit());
}

void CH3_TestTubeMove::FinishingActionAnimation(ActionObject* from) {
    if (from) {
        if (IsDropOnPlace()) {
            SetLayerByName(from->gameObject(), LayerOnDefault);
            CheckEndMG();
        } else {
            PlayNamedSound(finishSound);
            // The local position is copied, so the piece lands exactly on startPosition only if
            // the parents of both have the same frame.
            if (startPosition) from->transform()->SetLocalPosition(startPosition->localPosition());
            SetLayerByName(from->gameObject(), LayerOnDefault);
            SetPieceColliderEnabled(from, true);
        }
    }
    SetAnimatedActionObject(nullptr);
    DragAndDropTask::FinishingActionAnimation(from);
}

}  // namespace game
