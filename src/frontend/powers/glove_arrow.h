#pragma once
// The glove's two hint arrows.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace game {

class BaseAnimationUI;

// A hint arrow: enabled, it opens after the manager's delay read at that moment; disabled, it closes
// at once and a pending open is cancelled.
class GloveArrow : public engine::Script {
protected:
    void Awake() override;
    virtual float Delay() const = 0;
    virtual engine::Subscription SubscribeToAvailability() = 0;
    void OnAvailability(bool enabled);

private:
    engine::Routine OpenAfterDelay(float seconds);

    engine::Ref<BaseAnimationUI> baseAnimationUI;
    engine::Subscription _availability;
};

// Follows echo waves with the up arrow's delay.
class GloveArrowUp : public GloveArrow {
protected:
    float Delay() const override;
    engine::Subscription SubscribeToAvailability() override;

private:
    void Instance_echoPowerChanged(bool enabled) { OnAvailability(enabled); }
};

// Follows the time shift with the down arrow's delay.
class GloveArrowDown : public GloveArrow {
protected:
    float Delay() const override;
    engine::Subscription SubscribeToAvailability() override;

private:
    void Instance_timeShiftPowerChanged(bool enabled) { OnAvailability(enabled); }
};


}  // namespace game
