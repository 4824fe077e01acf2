#pragma once
// The power event a stage's graph receives after every power change.

#include "logic/events/base_event_data.h"
#include "player/powers/player_powers_enum.h"

namespace game {

class PlayerPowerEventData : public BaseEventData {
public:
    PlayerPowerEventData() = default;
    explicit PlayerPowerEventData(PlayerPowersEnum power) : playerPower(power) {}

    const std::type_info& EventType() const override { return typeid(PlayerPowerEventData); }
    std::string TraceText() const override { return std::string("power event ") + PlayerPowerName(playerPower); }

    PlayerPowersEnum playerPower = PlayerPowersEnum::NoneActivated;
};

}  // namespace game
