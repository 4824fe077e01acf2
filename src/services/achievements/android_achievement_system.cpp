/*
 * Forwards achievement calls to the device's game services and turns their callbacks into the
 * manager's signed-in state or a return value.
 */
#include "services/achievements/android_achievement_system.h"

#include <memory>

#include "foundation/logging.h"
#include "platform/game_services.h"
#include "services/achievements/achievement_manager.h"

namespace game {

void AndroidAchievementSystem::Authenticate() {
    platform::GameServices& services = platform::GameServicesPlatform();
    services.Activate();
    // The callback captures nothing and goes through a static method, so a late answer does not
    // depend on this object.
    services.AuthenticateLocalUser([](bool success) { AchievementManager::SetAuthenticate(success); });
}

bool AndroidAchievementSystem::UnlockAchievement(const std::string& AchievementID, double progress) {
    // The answer counts only when it arrives within the call.
    auto answer = std::make_shared<bool>(false);
    // The callback shares ownership of the flag, so an answer after the return still has somewhere
    // to write, though the caller already got false.
    platform::GameServicesPlatform().ReportProgress(AchievementID, progress, [answer](bool success) { *answer = success; });
    return *answer;
}

std::string AndroidAchievementSystem::LoggedUserName() { return platform::GameServicesPlatform().LocalUserName(); }

void AndroidAchievementSystem::showAchievements() { platform::GameServicesPlatform().ShowAchievementsUI(); }

// Resets nothing; it only logs, in Czech, that this is done by hand.
void AndroidAchievementSystem::resetAllAchievements() {
    Logging::Log("RESET NA ANDROIDU SE MUSI DELAT RUCNE PRES KONZOLU V JEDNOTLIVYCH ACHIE, NEBO PRES JEJICH API NEJAK");
}

}  // namespace game
