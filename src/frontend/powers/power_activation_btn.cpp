/*
 * While the glove panel rests open, Update turns the pointer's height into a closeness through the
 * subclass, passes it through the glow curve and drives the glow's opacity and both wheels with
 * the result. ClickUp takes the other path: it schedules hiding the glow and calls the subclass's
 * PowerButton, which toggles its power through PlayerPowersManager. That manager holds the current
 * power; the buttons keep no copy.
 */
#include "frontend/powers/power_activation_btn.h"

#include "engine/math/mathf.h"
#include "engine/rendering/screen.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "frontend/panels/base_animation_ui.h"
#include "frontend/powers/open_or_close_panel.h"
#include "player/input/input_manager_advanced.h"
#include "player/powers/player_powers_manager.h"

namespace game {

namespace {
float PointerHeight() {
    return InputManagerAdvanced::InstanceExists() ? InputManagerAdvanced::Instance()->CurrentScreenPosition().y : 0.0f;
}
}  // namespace

void PowerActivationBtn::SetMainPanel(BaseAnimationUI* panel) { mainPanel = panel; }
void PowerActivationBtn::SetGlowImage(engine::Image* image) { GLOWIMG = image; }
void PowerActivationBtn::SetWheel1(engine::Image* wheel, float degreesPerSecond) {
    Wheel1 = wheel;
    Wheel1Speed = degreesPerSecond;
}
void PowerActivationBtn::SetWheel2(engine::Image* wheel, float degreesPerSecond) {
    Wheel2 = wheel;
    Wheel2Speed = degreesPerSecond;
}

// Integer division drops the odd pixel: a height of 1081 gives 540.
int PowerActivationBtn::ScreenHalf() { return engine::Screen::height() > 0 ? engine::Screen::height() / 2 : 0; }

void PowerActivationBtn::Awake() {
    // Both colours keep the image's own tint and differ only in alpha, so blending between them
    // changes opacity alone. They are read once, so the image must be set before Awake.
    if (engine::Image* glow = GLOWIMG.get()) {
        const engine::Color c = glow->color();
        _startGlowColor = engine::Color(c.r, c.g, c.b, 1.0f);
        _startGlowColorHidden = engine::Color(c.r, c.g, c.b, 0.0f);
    }
}

bool PowerActivationBtn::Glows() const {
    const BaseAnimationUI* panel = mainPanel.get();
    return panel && panel->panelInOpenedState();
}

void PowerActivationBtn::Update() {
    // Leaving here keeps the glow at its last colour; fading it out is left to ClickUp.
    if (!Glows()) return;
    const int h = ScreenHalf();
    // Closeness divides by h, so a screen of no height counts as pointer far away.
    const float c = h > 0 ? Closeness(PointerHeight(), static_cast<float>(h)) : 0.0f;
    const float g = _glowMod.Evaluate(c);
    // The curve may leave 0..1. Opacity is clamped, but the wheels below get the raw value and can
    // turn faster or backwards.
    if (engine::Image* glow = GLOWIMG.get())
        glow->SetColor(engine::Color::Lerp(_startGlowColorHidden, _startGlowColor, engine::Mathf::Clamp01(g)));
    TurnWheel(Wheel1.get(), Wheel1Speed, g);
    TurnWheel(Wheel2.get(), Wheel2Speed, g);
}

void PowerActivationBtn::TurnWheel(engine::Image* wheel, float speed, float g) const {
    // Scaled by frame time to give degrees per second: g = 0.5 at speed 50 turns 25 degrees each
    // second. A negative speed turns the other way.
    if (wheel) wheel->transform()->Rotate({0.0f, 0.0f, g * speed * engine::Time::deltaTime()});
}

void PowerActivationBtn::ClickUp() {
    StartRoutine(OffGlowAfterFrame());
    PowerButton();
}

engine::Routine PowerActivationBtn::OffGlowAfterFrame() {
    // Update may still colour the glow in the frame of the release; a frame later this write
    // lasts, provided Glows has turned false by then.
    co_await engine::WaitForNextFrame{};
    if (engine::Image* glow = GLOWIMG.get()) glow->SetColor(_startGlowColorHidden);
}

float EchoWavesActivationBtn::Closeness(float y, float h) const {
    // Zero at the middle of the screen and below, rising to 1 at the top. With h = 540, y = 810
    // gives 2 - 1.5 = 0.5 and so a closeness of 0.5.
    return engine::Mathf::Clamp01(1.0f - engine::Mathf::Clamp01(2.0f - y / h));
}

void EchoWavesActivationBtn::PowerButton() {
    PlayerPowersManager* powers = PlayerPowersManager::Instance();
    if (!powers->EchoWavesPowerButtonActive()) return;
    // A running time shift, whatever its phase, is replaced by echo waves in one change, with no
    // separate switch-off first.
    switch (powers->CurrentPower()) {
        case PlayerPowersEnum::EchoWaves:
            powers->ChangePower(PlayerPowersEnum::NoneActivated, true);
            break;
        case PlayerPowersEnum::NoneActivated:
        case PlayerPowersEnum::TimeShiftAnomalyPhase:
        case PlayerPowersEnum::TimeShiftTimeWindowPhase:
        case PlayerPowersEnum::TimeShiftSpheresPhase:
            powers->ChangePower(PlayerPowersEnum::EchoWaves, true);
            break;
    }
}

void TimeShiftActivationBtn::Awake() {
    baseAnimationUI = GetComponent<BaseAnimationUI>();
    _timeShiftPowerChanged = PlayerPowersManager::Instance()->timeShiftPowerChanged.Subscribe(
        [this](bool enabled) { Instance_timeShiftPowerChanged(enabled); });
    // This override hides the base version, which must still run to read the glow colours.
    PowerActivationBtn::Awake();
}

void TimeShiftActivationBtn::Instance_timeShiftPowerChanged(bool enabled) {
    OpenOrClosePanel(baseAnimationUI.get(), enabled);
}

bool TimeShiftActivationBtn::Glows() const {
    return PowerActivationBtn::Glows() && PlayerPowersManager::Instance()->CanUseTimeShift();
}

// The mirror of the echo button: 1 at the bottom edge, 0 from the middle up. With h = 540, y = 135
// gives 0.75.
float TimeShiftActivationBtn::Closeness(float y, float h) const { return engine::Mathf::Clamp01(1.0f - y / h); }

void TimeShiftActivationBtn::PowerButton() {
    PlayerPowersManager* powers = PlayerPowersManager::Instance();
    if (!powers->TimeShiftPowerButtonActive()) return;
    // All three phases count as on, so a release in any of them ends the time shift; switching on
    // begins with the anomaly phase.
    switch (powers->CurrentPower()) {
        case PlayerPowersEnum::TimeShiftAnomalyPhase:
        case PlayerPowersEnum::TimeShiftTimeWindowPhase:
        case PlayerPowersEnum::TimeShiftSpheresPhase:
            powers->ChangePower(PlayerPowersEnum::NoneActivated, true);
            break;
        case PlayerPowersEnum::NoneActivated:
        case PlayerPowersEnum::EchoWaves:
            powers->ChangePower(PlayerPowersEnum::TimeShiftAnomalyPhase, true);
            break;
    }
}

}  // namespace game
