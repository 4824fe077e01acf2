/*
 * Turns the input manager's down, hold and up events into taps and drags. Three handlers
 * subscribed in Start share the pressed and dragging flags, and only a press that begins inside
 * the rectangle sets them going.
 */
#include "content/pointer_binding.h"

#include "engine/ui/rect_transform.h"
#include "player/input/input_info_advanced.h"
#include "player/input/input_manager_advanced.h"

namespace content {

bool PointerBinding::inside(engine::Vector3 screenPoint) const {
    const auto* rect = GetComponent<engine::RectTransform>();
    return rect && rect->ContainsScreenPoint(screenPoint);
}

void PointerBinding::Start() {
    auto* input = game::InputManagerAdvanced::Instance();
    subscriptions_.Add(input->ClickedDown.Subscribe([this](const game::InputInfoAdvanced& info) {
        if (!IsActiveAndEnabled() || !inside(info.CurrentScreenPosition())) return;
        pressed_ = true;
        dragging_ = false;
        pressedAt_ = info.CurrentScreenPosition();
    }));
    subscriptions_.Add(input->ClickedHold.Subscribe([this](const game::InputInfoAdvanced& info) {
        if (!pressed_ || dragging_) return;
        // The distance is measured from the press point, so slow moves add up: from x 100,
        // reaching 110 is still a tap and 111 starts a drag. A drag may then leave the rectangle.
        if ((info.CurrentScreenPosition() - pressedAt_).Magnitude() <= DragThreshold) return;
        dragging_ = true;
        if (onDragStart) onDragStart();
    }));
    subscriptions_.Add(input->ClickedUp.Subscribe([this](const game::InputInfoAdvanced& info) {
        if (!pressed_) return;
        pressed_ = false;
        if (dragging_) {
            dragging_ = false;
            if (onDragEnd) onDragEnd(true);
        } else if (inside(info.CurrentScreenPosition()) && onTap) {
            onTap();
        }
    }));
}

}  // namespace content
