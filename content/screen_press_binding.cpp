/*
 * Start subscribes to the pointer's three events, and held_ carries the outcome of the press over
 * to the hold and release.
 */
#include "content/screen_press_binding.h"

#include "player/input/input_manager_advanced.h"

namespace content {

void ScreenPressBinding::Start() {
    auto* input = game::InputManagerAdvanced::Instance();
    subscriptions_.Add(input->ClickedDown.Subscribe([this](const game::InputInfoAdvanced& info) {
        const engine::Vector3 p = info.CurrentScreenPosition();
        // Decided once per press, so a pointer that slides out of the area still delivers its hold
        // and release.
        held_ = area.Contains(engine::Vector2(p.x, p.y));
        if (held_ && onDown) onDown();
    }));
    subscriptions_.Add(input->ClickedHold.Subscribe([this](const game::InputInfoAdvanced& info) {
        if (held_ && onHold) onHold(info.CurrentScreenPosition());
    }));
    subscriptions_.Add(input->ClickedUp.Subscribe([this](const game::InputInfoAdvanced&) {
        if (held_ && onUp) onUp();
        held_ = false;
    }));
}

}  // namespace content
