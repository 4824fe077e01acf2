#pragma once
// Achievements over the device's game-services platform.

#include "services/achievements/i_social_network_achievement.h"

namespace game {

class AndroidAchievementSystem : public ISocialNetworkAchievement {
public:
    // Activates the platform and signs the local user in; the outcome sets the manager's signed-in state.
    void Authenticate() override;
    // True when the platform confirmed the report before this call returned.
    bool UnlockAchievement(const std::string& AchievementID, double progress) override;
    std::string LoggedUserName() override;
    void showAchievements() override;
    // This platform resets achievements only from its console.
    void resetAllAchievements() override;
};

}  // namespace game
