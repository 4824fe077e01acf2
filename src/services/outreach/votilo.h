#pragma once
// The rate-the-app prompt: whether it may appear (sessions, time since install, launch and the last
// prompt, not rejected, not rated, online), the store alert with rate, later and never, and the usage
// statistics kept in a small XML file in the data folder. Statistics start again with every new
// version of the game.

#include <memory>
#include <optional>
#include <string>

namespace platform {
class AlertPresenter;
}

namespace game {

struct VotiloConditions {
    bool RequireInternetConnection = true;
    int MinSessionCount = 0;
    int MinCustomEventsCount = 0;
    int DelayAfterInstallInSeconds = 0;
    int DelayAfterLaunchInSeconds = 0;
    int PostponeCooldownInSeconds = 79200;  // 22 hours
};

// Localisation key names, resolved when the prompt is shown; no reject text means no reject button.
struct VotiloTextSettings {
    std::string Title, Message, RateButtonTitle, PostponeButtonTitle;
    std::optional<std::string> RejectButtonTitle;
};

struct VotiloSettings {
    bool UseIOSReview = false;
};

struct VotiloStatistics {
    int SessionsCount = 0;
    int CustomEventCount = 0;
    int AppInstallAt = 0;
    int AppLaunchAt = 0;
    int DialogShownAt = 0;
    bool DialogIsRejected = false;
    bool DialogIsRated = false;
    std::optional<std::string> ApplicationVersion;
    bool IngameVotiloShowedAlready = false;
    bool ThankYouVotiloShowedAlready = false;
};

class Votilo {
public:
    enum class ShowType { InGame = 0, ThankYouScren = 1 };

    static constexpr const char* statisticsPath = "com.tarnwick.votilo.VotiloStatistics.xml";
    // Whole seconds since 1970-01-01 08:00:00 UTC.
    static constexpr int TimeOrigin = 8 * 3600;

    // Made on first use, from the statistics file when it reads.
    static Votilo& Instance();
    // Drops the instance; the next use reads the file again (a new run of the program).
    static void Reset();

    bool DebugMode = false;
    const std::string& RateUrl() const { return _rateUrl; }
    const std::optional<VotiloConditions>& Conditions() const { return _conditions; }
    const VotiloSettings& Settings() const { return _settings; }
    const VotiloStatistics& Statistics() const { return _statistics; }
    const std::optional<VotiloTextSettings>& DefaultTextSettings() const { return _defaultTextSettings; }
    platform::AlertPresenter* AlertAdapter() const { return _alertAdapter; }
    void SetAlertAdapter(platform::AlertPresenter* presenter) { _alertAdapter = presenter; }

    void Init(std::string rateUrl, std::optional<VotiloConditions> conditions, std::optional<VotiloTextSettings> textSettings,
              std::optional<VotiloSettings> settings);
    void Show(ShowType showtype);
    void Show(const std::string& title, const std::string& message, const std::string& rateButtonTitle,
              const std::string& postponeButtonTilte, const std::optional<std::string>& rejectButtonTitle, ShowType showtype);
    void ForceShow(const std::string& title, const std::string& message, const std::string& rateButtonTitle,
                   const std::string& postponeButtonTilte, const std::optional<std::string>& rejectButtonTitle);
    void ForceShow();
    bool CheckConditionsAreMet() const;
    void IncrementCustomCounter(int value);
    void ClearStatistics();
    bool SaveStatistics();
    void GoToRateUrl();
    static int Time();
    // The store's page of the app on this platform.
    static std::string GetStoreUrl(const std::string& iTunesAppId, const std::string& googlePlayMarketAppBundleId);
    static bool UsingVotiloOnIos103Plus() { return false; }

private:
    Votilo();
    void Reject();
    void Debug(const std::string& text) const;

    std::string _rateUrl;
    std::optional<VotiloConditions> _conditions;
    VotiloSettings _settings;
    VotiloStatistics _statistics;
    std::optional<VotiloTextSettings> _defaultTextSettings;
    platform::AlertPresenter* _alertAdapter = nullptr;
};

}  // namespace game
