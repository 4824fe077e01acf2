/*
 * LateUpdate undoes moves made during the frame, writing only on a difference. Setting the public
 * position after Awake moves the pinned point.
 */
#include "progress/inventory/lock_moving_item.h"

#include "engine/transform.h"

namespace game {

void LockMovingItem::Awake() {
    cashedTransform = transform();
    position = cashedTransform->position();
}

void LockMovingItem::LateUpdate() {
    engine::Transform* t = cashedTransform.get();
    if (t && t->position() != position) t->SetPosition(position);
}

}  // namespace game
