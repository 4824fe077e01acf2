#include "frontend/powers/glove_arrow.h"

#include "frontend/panels/base_animation_ui.h"
#include "frontend/powers/open_or_close_panel.h"
#include "player/powers/player_powers_manager.h"

namespace game {

void GloveArrow::Awake() {
    baseAnimationUI = GetComponent<BaseAnimationUI>();
    _availability = Availability().Subscribe([this](bool enabled) { OnAvailability(enabled); });
}

void GloveArrow::OnAvailability(bool enabled) {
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
engine::Event<bool>& GloveArrowUp::Availability() const { return PlayerPowersManager::Instance()->echoPowerChanged; }
float GloveArrowDown::Delay() const { return PlayerPowersManager::Instance()->PowerArrowDownDelay(); }
engine::Event<bool>& GloveArrowDown::Availability() const { return PlayerPowersManager::Instance()->timeShiftPowerChanged; }

}  // namespace game
