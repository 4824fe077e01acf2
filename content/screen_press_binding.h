#pragma once
// Scene wiring of the sample's interface: a screen rectangle that hands the pointer's press, hold and
// release to the widget behind it, as a toolkit's event system would. A press outside it is ignored,
// and so are the hold and release that follow.

#include <functional>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace content {

class ScreenPressBinding : public engine::Script {
public:
    engine::Rect area;  // screen pixels, origin bottom left
    std::function<void()> onDown;
    std::function<void(engine::Vector3)> onHold;
    std::function<void()> onUp;

protected:
    void Start() override;

private:
    engine::SubscriptionSet subscriptions_;
    bool held_ = false;
};

}  // namespace content
