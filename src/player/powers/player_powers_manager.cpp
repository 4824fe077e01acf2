#include "player/powers/player_powers_manager.h"

namespace game {

void PlayerPowersManager::ChangePower(PlayerPowersEnum newPower, bool /*invokedByPlayer*/) {
    if (newPower == _currentPower) return;
    _currentPower = newPower;
}

}  // namespace game
