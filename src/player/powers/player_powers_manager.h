#pragma once
// The one active special power and the switches that say which power buttons respond.

#include "foundation/mono_singleton.h"
#include "player/powers/player_powers_enum.h"

namespace game {

class PlayerPowersManager : public MonoSingleton<PlayerPowersManager> {
public:
    PlayerPowersEnum CurrentPower() const { return _currentPower; }
    // Stores the value with no other effect; real changes go through ChangePower.
    void SetCurrentPower(PlayerPowersEnum power) { _currentPower = power; }

    bool EchoWavesPowerButtonActive() const { return _echoWavesPowerButtonActive; }
    void SetEchoWavesPowerButtonActive(bool value) { _echoWavesPowerButtonActive = value; }
    bool TimeShiftPowerButtonActive() const { return _timeShiftPowerButtonActive; }
    void SetTimeShiftPowerButtonActive(bool value) { _timeShiftPowerButtonActive = value; }

    // The only way the power changes; invokedByPlayer is false for changes made by graphs.
    void ChangePower(PlayerPowersEnum newPower, bool invokedByPlayer);

private:
    PlayerPowersEnum _currentPower = PlayerPowersEnum::NoneActivated;
    bool _echoWavesPowerButtonActive = true;
    bool _timeShiftPowerButtonActive = true;
};

}  // namespace game
