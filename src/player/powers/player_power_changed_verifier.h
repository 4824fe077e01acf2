/*
 * Filters power events for a logic graph using two settings and the power carried by the event,
 * with no memory of earlier events.
 */
#pragma once
// Entry node started by power events: matches the configured power, or any change.

#include "logic/logic_node.h"
#include "logic/verifiers/event_verifier.h"
#include "player/powers/player_power_event_data.h"

namespace game {

class PlayerPowerChangedVerifier : public LogicNode<PlayerPowerChangedVerifier, EventVerifier<PlayerPowerEventData>> {
public:
    PlayerPowersEnum PlayerPower() const { return _playerPower; }
    void SetPlayerPower(PlayerPowersEnum power) { _playerPower = power; }
    bool ReactToAnyChange() const { return _reactToAnyChange; }
    void SetReactToAnyChange(bool value) { _reactToAnyChange = value; }

protected:
    bool Matches(const PlayerPowerEventData& event) const override {
        // ChangePower fills the event after its handlers ran, so a power replaced by a handler at
        // once is not the one compared here.
        return _reactToAnyChange || event.playerPower == _playerPower;
    }

private:
    PlayerPowersEnum _playerPower = PlayerPowersEnum::NoneActivated;
    bool _reactToAnyChange = false;
};

}  // namespace game
