#pragma once
// The time-window slider: it moves the time handle only in the time-window phase, where it starts at
// the anomaly's default position; its knob counts as interface, so dragging it grabs nothing.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"
#include "player/powers/player_powers_enum.h"

namespace engine {
class Image;
class RectTransform;
class Slider;
}  // namespace engine

namespace game {

class TimeShiftWindowPhaseSlider : public engine::Script {
public:
    void SetSliderKnob(engine::RectTransform* knob) { SliderKnob = knob; }
    // Bound to the slider's value change.
    void TimeShiftWindowsPhaseSliderChanged(float value);

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> SliderKnob;
    engine::Ref<engine::Slider> Slid;
    engine::SubscriptionSet _subscriptions;
};

// The rail image: shown while the time shift may be used.
class TimeshiftUIRail : public engine::Script {
protected:
    void Awake() override;
    void Start() override;

private:
    void Instance_timeShiftPowerChanged(bool enabled);

    engine::Ref<engine::Image> img;
    engine::Subscription _timeShiftPowerChanged;
};

}  // namespace game
