/*
 * Awake looks up the arrow's panel and lets the subclass choose which power event to follow. Each
 * event ends in OnAvailability, which starts a delayed open or closes the panel at once.
 */
#include "frontend/powers/glove_arrow.h"

#include "frontend/panels/base_animation_ui.h"
#include "frontend/powers/open_or_close_panel.h"
#include "player/powers/player_powers_manager.h"

namespace game {

void GloveArrow::Awake() {
    baseAnimationUI = GetComponent<BaseAnimationUI>();
    _availability = SubscribeToAvailability();
}

void GloveArrow::OnAvailability(bool enabled) {
    // Needed in both cases: a repeated enable restarts the wait instead of queuing a second open,
    // and a disable during the wait must not be followed by a late open.
    StopAllRoutines();
    if (enabled) {
        StartRoutine(OpenAfterDelay(Delay()));
    } else {
        OpenOrClosePanel(baseAnimationUI.get(), false);
    }
}

engine::Routine GloveArrow::OpenAfterDelay(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    OpenOrClosePanel(baseAnimationUI.get(), true);
}

float GloveArrowUp::Delay() const { return PlayerPowersManager::Instance()->PowerArrowUpDelay(); }
engine::Subscription GloveArrowUp::SubscribeToAvailability() {
    return PlayerPowersManager::Instance()->echoPowerChanged.Subscribe([this](bool e) { Instance_echoPowerChanged(e); });
}
float GloveArrowDown::Delay() const { return PlayerPowersManager::Instance()->PowerArrowDownDelay(); }
engine::Subscription GloveArrowDown::SubscribeToAvailability() {
    return PlayerPowersManager::Instance()->timeShiftPowerChanged.Subscribe(
        [this](bool e) { Instance_timeShiftPowerChanged(e); });
}

}  // namespace game
