#pragma once
// App activation and app events for the social network. Lives across scene loads and activates the
// SDK again each time the game comes back from the background.

#include <string>

#include "foundation/mono_singleton.h"

namespace game {

class FacebookEventManager : public MonoSingleton<FacebookEventManager> {
public:
    static constexpr bool SEND_ACTIVATION_EVENTS = false;

    void LogAchieveLevel(const std::string& chapter);
    void LogFinishGame();
    void LogStartGame();
    void LogRateGame(float value);

protected:
    void Init() override;
    void OnApplicationPause(bool paused) override;

private:
    void activateFBApp();
};

}  // namespace game
