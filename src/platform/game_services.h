#pragma once
// The device's game-services platform: signing the local user in, progress reports for achievements
// and the achievements screen. The headless stand-in answers as a test or the app configures it and
// records every call.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class GameServices {
public:
    virtual ~GameServices() = default;
    // Makes the platform the engine's social platform.
    virtual void Activate() = 0;
    // The outcome arrives through done, now or later.
    virtual void AuthenticateLocalUser(std::function<void(bool success)> done) = 0;
    virtual std::string LocalUserName() = 0;
    // Progress in percent (100 unlocks); the outcome arrives through done, now or later.
    virtual void ReportProgress(const std::string& achievementID, double progress, std::function<void(bool success)> done) = 0;
    virtual void ShowAchievementsUI() = 0;
};

class HeadlessGameServices : public GameServices {
public:
    bool signInSucceeds = true;
    bool online = true;              // reports succeed only while online
    bool answerAtOnce = true;        // false: callbacks wait for AnswerPending
    std::string userName = "Player";
    std::vector<std::string> calls;  // "activate", "authenticate", "report ID 100", "show"
    std::vector<std::string> unlocked;
    std::function<void(const std::string&)> onUnlocked;  // told each identifier unlocked

    void Activate() override;
    void AuthenticateLocalUser(std::function<void(bool)> done) override;
    std::string LocalUserName() override { return userName; }
    void ReportProgress(const std::string& achievementID, double progress, std::function<void(bool)> done) override;
    void ShowAchievementsUI() override;
    // Delivers the answers held back while answerAtOnce was false, in call order.
    void AnswerPending();

private:
    std::vector<std::function<void()>> pending_;
};

GameServices& GameServicesPlatform();
// Null restores the headless default.
void SetGameServices(GameServices* services);

}  // namespace platform
