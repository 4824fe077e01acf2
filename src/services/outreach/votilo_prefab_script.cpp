/*
 * Turns the scene's values into Votilo's conditions, key names and settings, and passes them to
 * Init() at start. Hours become seconds on the way. A custom window, when set, is hidden and its
 * presenter becomes the alert adapter, so later prompts use it.
 */
#include "services/outreach/votilo_prefab_script.h"

#include <cmath>

#include "engine/game_object.h"
#include "frontend/texts/localisation_key.h"
#include "services/outreach/votilo.h"

namespace game {

namespace {

std::string KeyName(const std::shared_ptr<LocalisationKey>& key) { return key ? key->LocalKey() : std::string(); }

}  // namespace

// In single precision, as the designer values are stored: 0.1 h is 360 s, where the double product of
// the stored 0.1f (0.100000001...) would round up to 361.
int VotiloPrefabScript::HoursToSeconds(float hours) {
    const float seconds = std::ceil(hours * 3600.0f);
    // The negated test also catches NaN, which compares false with everything.
    if (!(seconds > 0.0f)) return 0;
    // 2147483647.0f is really 2147483648, so the test leaves only values that fit an int;
    // converting a larger one is undefined.
    return seconds >= 2147483647.0f ? 2147483647 : static_cast<int>(seconds);
}

void VotiloPrefabScript::Start() {
    Votilo& votilo = Votilo::Instance();
    const std::string rateUrl = Votilo::GetStoreUrl(appStoreAppId, playMarketAppBundleId);
    votilo.DebugMode = false;
    VotiloConditions conditions;
    conditions.MinSessionCount = minSessionCount;
    conditions.MinCustomEventsCount = minCustomEventsCount;
    conditions.DelayAfterInstallInSeconds = HoursToSeconds(delayAfterInstallInHours);
    conditions.DelayAfterLaunchInSeconds = HoursToSeconds(delayAfterLaunchInHours);
    conditions.PostponeCooldownInSeconds = HoursToSeconds(postponeCooldownInHours);
    conditions.RequireInternetConnection = requireInternetConnection;
    VotiloTextSettings texts;
    texts.Title = KeyName(titleLocalKey);
    texts.Message = KeyName(messageLocalKey);
    texts.RateButtonTitle = KeyName(rateButtonLocalKey);
    texts.PostponeButtonTitle = KeyName(postponeButtonLocalKey);
    // Set only when there is a key, since an empty string would still produce a button.
    if (rejectButtonLocalKey) texts.RejectButtonTitle = rejectButtonLocalKey->LocalKey();
    VotiloSettings settings;
    settings.UseIOSReview = useIOSReview;
    votilo.Init(rateUrl, conditions, texts, settings);
    if (VotiloCustomWindow* window = customUIWindow.get()) {
        window->gameObject()->SetActive(false);
        // Votilo keeps the bare pointer, so the window must outlive its prompts.
        votilo.SetAlertAdapter(&window->Presenter());
    }
}

}  // namespace game
