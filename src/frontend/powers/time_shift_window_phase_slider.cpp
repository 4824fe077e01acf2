/*
 * Ties a slider to the time handle in both directions: slider changes go to the powers manager,
 * and entering the time-window phase puts the slider at the manager's default position. The second
 * class keeps an image enabled or disabled in step with the availability of the time shift.
 */
#include "frontend/powers/time_shift_window_phase_slider.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "player/input/input_manager_advanced.h"
#include "player/powers/player_powers_manager.h"

namespace game {

void TimeShiftWindowPhaseSlider::Awake() {
    Slid = GetComponent<engine::Slider>();
    if (engine::RectTransform* knob = SliderKnob.get())
        InputManagerAdvanced::Instance()->RegisterNewGameZone(GameZoneType::TimeShiftSlider, knob);
    if (engine::Slider* slider = Slid.get())
        _subscriptions.Add(slider->onValueChanged.Subscribe([this](float v) { TimeShiftWindowsPhaseSliderChanged(v); }));
    _subscriptions.Add(PlayerPowersManager::Instance()->PlayerPowerChanged.Subscribe([this](PlayerPowersEnum p) {
        if (p != PlayerPowersEnum::TimeShiftTimeWindowPhase) return;
        if (engine::Slider* slider = Slid.get()) slider->SetValue(PlayerPowersManager::Instance()->DefaultTimePosition());
    }));
}

void TimeShiftWindowPhaseSlider::TimeShiftWindowsPhaseSliderChanged(float value) {
    PlayerPowersManager* powers = PlayerPowersManager::Instance();
    // Changes that arrive in another phase are dropped here, so they cannot move the handle.
    if (powers->CurrentPower() == PlayerPowersEnum::TimeShiftTimeWindowPhase) powers->SetCurrentTimeHandlePosition(value);
}

void TimeshiftUIRail::Awake() {
    img = GetComponent<engine::Image>();
    _timeShiftPowerChanged = PlayerPowersManager::Instance()->timeShiftPowerChanged.Subscribe(
        [this](bool enabled) { Instance_timeShiftPowerChanged(enabled); });
}

void TimeshiftUIRail::Instance_timeShiftPowerChanged(bool enabled) {
    if (engine::Image* image = img.get()) image->SetEnabled(enabled);
}

void TimeshiftUIRail::Start() {
    // The event reports changes only, so the first state has to be read from the manager; without
    // this the image would keep its initial setting until the next change.
    if (engine::Image* image = img.get()) image->SetEnabled(PlayerPowersManager::Instance()->CanUseTimeShift());
}

}  // namespace game
