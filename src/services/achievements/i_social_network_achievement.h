#pragma once
// What the achievement manager asks of the platform it reports to.

#include <string>

namespace game {

class ISocialNetworkAchievement {
public:
    virtual ~ISocialNetworkAchievement() = default;
    virtual void Authenticate() = 0;
    virtual bool UnlockAchievement(const std::string& AchievementID, double progress) = 0;
    virtual std::string LoggedUserName() = 0;
    virtual void showAchievements() = 0;
    virtual void resetAllAchievements() = 0;
};

}  // namespace game
