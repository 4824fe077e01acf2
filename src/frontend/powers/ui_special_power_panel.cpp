/*
 * Opens and closes the panel animation on the same object as the powers manager reports powers
 * enabled or disabled. Awake also registers the exclusion zone, if one was set beforehand, as a
 * power-button zone.
 */
#include "frontend/powers/ui_special_power_panel.h"

#include "engine/ui/rect_transform.h"
#include "frontend/panels/base_animation_ui.h"
#include "player/input/input_manager_advanced.h"
#include "player/powers/player_powers_manager.h"

namespace game {

void UISpecialPowerPanel::SetExclusionZone(engine::RectTransform* zone) { exclusionZone = zone; }

void UISpecialPowerPanel::Awake() {
    specialPowerPanel = GetComponent<BaseAnimationUI>();
    if (engine::RectTransform* zone = exclusionZone.get())
        InputManagerAdvanced::Instance()->RegisterNewGameZone(GameZoneType::PowerButton, zone);
    _specialPowersEnabled = PlayerPowersManager::Instance()->specialPowersEnabled.Subscribe(
        [this](bool enabled) { Instance_specialPowersEnabled(enabled); });
}

void UISpecialPowerPanel::Instance_specialPowersEnabled(bool enabled) {
    BaseAnimationUI* panel = specialPowerPanel.get();
    if (!panel) return;
    if (enabled) {
        // The panel is activated before its opening animation is started; closing goes through the
        // animation alone.
        panel->activateGUI();
        panel->OpenAnimationPanel(false);
    } else {
        panel->CloseAnimationPanel();
    }
}

}  // namespace game
