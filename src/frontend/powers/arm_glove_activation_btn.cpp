/*
 * Awake finds the object's panel and subscribes to the manager's arm-glove event, whose values go
 * straight to OpenOrClosePanel; until the first event arrives the panel stays as it was.
 */
#include "frontend/powers/arm_glove_activation_btn.h"

#include "frontend/panels/base_animation_ui.h"
#include "frontend/powers/open_or_close_panel.h"
#include "player/powers/player_powers_manager.h"

namespace game {

void ArmGloveActivationBtn::Awake() {
    baseAnimationUI = GetComponent<BaseAnimationUI>();
    _armGlovePowerChanged = PlayerPowersManager::Instance()->armGlovePowerChanged.Subscribe(
        [this](bool enabled) { Instance_armGlovePowerChanged(enabled); });
}

void ArmGloveActivationBtn::Instance_armGlovePowerChanged(bool enabled) { OpenOrClosePanel(baseAnimationUI.get(), enabled); }

}  // namespace game
