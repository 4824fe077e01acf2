#pragma once
// Binds a screen rectangle of the sample's interface to its handlers, as the interface toolkit would
// bind a control: a press and release inside is a tap; a press inside that moves further than a few
// pixels starts a drag, and its release ends it.

#include <functional>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math/vector3.h"

namespace content {

class PointerBinding : public engine::Script {
public:
    static constexpr float DragThreshold = 10.0f;

    std::function<void()> onTap;
    std::function<void()> onDragStart;
    std::function<void(bool)> onDragEnd;

protected:
    void Start() override;

private:
    bool inside(engine::Vector3 screenPoint) const;

    bool pressed_ = false;
    bool dragging_ = false;
    engine::Vector3 pressedAt_;
    engine::SubscriptionSet subscriptions_;
};

}  // namespace content
