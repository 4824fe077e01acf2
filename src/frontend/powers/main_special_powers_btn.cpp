/*
 * Handles press and release of the main power button. A press goes to openSpecialPowerPanel and a
 * release, or an inventory change, to closeSpecialPowerPanel, which forwards to one of the two
 * wired buttons before it folds the panel. The power state itself lives in PlayerPowersManager.
 */
#include "frontend/powers/main_special_powers_btn.h"

#include "frontend/audio/audio_manager.h"
#include "frontend/panels/base_animation_ui.h"
#include "frontend/powers/power_activation_btn.h"
#include "player/input/input_manager_advanced.h"
#include "player/powers/player_powers_manager.h"
#include "progress/inventory/inventory_manager.h"

namespace game {

void MainSpecialPowersBtn::SetEchoWavesActBtn(EchoWavesActivationBtn* button) { echoWavesActBtn = button; }
void MainSpecialPowersBtn::SetTimeShiftActBtn(TimeShiftActivationBtn* button) { timeShiftActBtn = button; }

void MainSpecialPowersBtn::Awake() {
    animatorMain = GetComponent<BaseAnimationUI>();
    _inventoryChanged = InventoryManager::Instance()->InventoryChanged.Subscribe([this] { Instance_InventoryChanged(); });
}

void MainSpecialPowersBtn::openSpecialPowerPanel() {
    PlayerPowersManager* powers = PlayerPowersManager::Instance();
    // With neither power button active a press does nothing at all, not even switch off a running
    // power.
    if (!powers->TimeShiftPowerButtonActive() && !powers->EchoWavesPowerButtonActive()) return;
    // A running power uses up the whole press: the panel stays folded, and choosing another power
    // takes a second press.
    if (powers->CurrentPower() != PlayerPowersEnum::NoneActivated) {
        powers->ChangePower(PlayerPowersEnum::NoneActivated, true);
        return;
    }
    if (BaseAnimationUI* panel = animatorMain.get()) panel->OpenAnimationPanel(false);
    AudioManager::Instance()->PlayAudioSound(ShowDevicesSound);
}

void MainSpecialPowersBtn::closeSpecialPowerPanel() {
    const int h = PowerActivationBtn::ScreenHalf();
    // Without an input manager the height is 0, which counts as the lower half.
    const float y = InputManagerAdvanced::InstanceExists() ? InputManagerAdvanced::Instance()->CurrentScreenPosition().y : 0.0f;
    BaseAnimationUI* panel = animatorMain.get();
    // Both tests need the opened state, so they come before the panel is closed; a release while
    // it is still unfolding only closes it. On a screen 1080 high h is 540: y = 540 picks echo
    // waves, y = 539 the time shift.
    if (panel && y >= static_cast<float>(h) && panel->panelInOpenedState())
        if (EchoWavesActivationBtn* echo = echoWavesActBtn.get()) echo->ClickUp();
    if (panel && y < static_cast<float>(h) && panel->panelInOpenedState())
        if (TimeShiftActivationBtn* time = timeShiftActBtn.get()) time->ClickUp();
    if (panel) panel->CloseAnimationPanel();
    AudioManager::Instance()->StopAudioSound(ShowDevicesSound);
}

}  // namespace game
