/*
 * Decides from stored counts and times whether the player may be asked for a rating, and presents
 * the alert. The first call of Instance() loads the saved statistics; Init() must follow, since it
 * stamps the launch, counts the session and sets the conditions without which
 * CheckConditionsAreMet() refuses. Show() then checks, records the time and hands over to
 * ForceShow(), whose buttons come back through Instance() to GoToRateUrl() or Reject(). Each
 * method that changes the statistics also saves them, so the file follows the object in memory.
 */
#include "services/outreach/votilo.h"

#include <pugixml.hpp>

#include <algorithm>
#include <limits>
#include <memory>
#include <sstream>

#include "engine/application.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "foundation/url_escape.h"
#include "frontend/texts/localisation_manager.h"
#include "platform/outreach_services.h"

namespace game {

namespace {

std::unique_ptr<Votilo>& Slot() {
    static std::unique_ptr<Votilo> instance;
    return instance;
}

// The app-details page of the platform's store.
constexpr const char* StoreAddress = "https://play.google.com";

// None when the file is missing, unreadable or not a statistics record (the reason is logged).
std::optional<VotiloStatistics> ReadStatistics() {
    if (!engine::FileSystem::Exists(Votilo::statisticsPath)) return std::nullopt;
    const std::optional<std::string> text = engine::FileSystem::ReadText(Votilo::statisticsPath);
    if (!text) {
        engine::Log::Error("Rate prompt statistics could not be read: " + engine::FileSystem::lastError());
        return std::nullopt;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
    const pugi::xml_node root = doc.child("VotiloStatistics");
    // pugixml can leave a partial tree behind after a syntax error, so finding the root element
    // does not prove that the text parsed; both are checked.
    if (!parsed || !root) {
        engine::Log::Error(std::string("Rate prompt statistics are damaged: ") + (parsed ? "no VotiloStatistics element" : parsed.description()));
        return std::nullopt;
    }
    // pugixml clamps an int to its range, so counts are read wider to tell a stored 2147483647 from more.
    const auto count = [&root](const char* name) -> std::optional<int> {
        // A missing element reads as 0, which passes. -1 and 2147483648 both give no value.
        const long long value = root.child(name).text().as_llong(0);
        if (value < 0 || value > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(value);
    };
    const std::optional<int> sessions = count("SessionsCount");
    const std::optional<int> events = count("CustomEventCount");
    // One bad count discards the whole record, times and flags included, and the constructor then
    // starts from defaults.
    if (!sessions || !events) {
        engine::Log::Error("Rate prompt statistics are damaged: a count outside 0..2147483647");
        return std::nullopt;
    }
    VotiloStatistics s;
    // Times are not rejected like the counts: one beyond the int range is clamped, and Init()
    // replaces an install time of 0 or less.
    auto number = [&root](const char* name) { return root.child(name).text().as_int(0); };
    auto flag = [&root](const char* name) { return root.child(name).text().as_bool(false); };
    s.SessionsCount = *sessions;
    s.CustomEventCount = *events;
    s.AppInstallAt = number("AppInstallAt");
    s.AppLaunchAt = number("AppLaunchAt");
    s.DialogShownAt = number("DialogShownAt");
    s.DialogIsRejected = flag("DialogIsRejected");
    s.DialogIsRated = flag("DialogIsRated");
    if (pugi::xml_node version = root.child("ApplicationVersion")) s.ApplicationVersion = version.text().as_string();
    s.IngameVotiloShowedAlready = flag("IngameVotiloShowedAlready");
    s.ThankYouVotiloShowedAlready = flag("ThankYouVotiloShowedAlready");
    return s;
}

// The element names must stay the same as those in ReadStatistics(): a name changed on one side
// only reads back as 0, false or no version, without an error.
std::string WriteStatistics(const VotiloStatistics& s) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child("VotiloStatistics");
    auto add = [&root](const char* name, const std::string& value) { root.append_child(name).text().set(value.c_str()); };
    auto boolean = [](bool b) { return std::string(b ? "true" : "false"); };
    add("SessionsCount", std::to_string(s.SessionsCount));
    add("CustomEventCount", std::to_string(s.CustomEventCount));
    add("AppInstallAt", std::to_string(s.AppInstallAt));
    add("AppLaunchAt", std::to_string(s.AppLaunchAt));
    add("DialogShownAt", std::to_string(s.DialogShownAt));
    add("DialogIsRejected", boolean(s.DialogIsRejected));
    add("DialogIsRated", boolean(s.DialogIsRated));
    if (s.ApplicationVersion) add("ApplicationVersion", *s.ApplicationVersion);
    add("IngameVotiloShowedAlready", boolean(s.IngameVotiloShowedAlready));
    add("ThankYouVotiloShowedAlready", boolean(s.ThankYouVotiloShowedAlready));
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// count + value, held in 0..2147483647, the range a stored count may have.
int SaturatedCount(int count, int value) {
    // Widened before adding, because int overflow is undefined. 2147483647 + 1 stays 2147483647
    // and 3 + (-5) gives 0, so ReadStatistics() accepts what was saved.
    const long long sum = static_cast<long long>(count) + value;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

std::string Localised(const std::string& key) { return LocalisationManager::Instance()->ItemPlatformSpecific(key); }

}  // namespace

Votilo::Votilo() : _statistics(ReadStatistics().value_or(VotiloStatistics{})) {}

Votilo& Votilo::Instance() {
    std::unique_ptr<Votilo>& slot = Slot();
    if (!slot) slot.reset(new Votilo());
    return *slot;
}

// References obtained from Instance() dangle after this. Conditions, texts and the alert adapter
// go with the object, so Init() is needed again before a prompt can pass.
void Votilo::Reset() { Slot().reset(); }

int Votilo::Time() { return static_cast<int>(platform::Clock().UnixSeconds() - TimeOrigin); }

std::string Votilo::GetStoreUrl(const std::string& /*iTunesAppId*/, const std::string& googlePlayMarketAppBundleId) {
    return std::string(StoreAddress) + "/store/apps/details?id=" + UrlEscape(googlePlayMarketAppBundleId);
}

void Votilo::Debug(const std::string& text) const {
    if (DebugMode) engine::Log::Info("Votilo: " + text);
}

void Votilo::Init(std::string rateUrl, std::optional<VotiloConditions> conditions, std::optional<VotiloTextSettings> textSettings,
                  std::optional<VotiloSettings> settings) {
    const int now = Time();
    const std::string& running = engine::Application::version();
    // A new or unknown version clears the rejected and rated flags too, so the player can be asked
    // again. This comes before the lines below because they fill in the fresh record.
    if (!_statistics.ApplicationVersion || *_statistics.ApplicationVersion != running) {
        _statistics = VotiloStatistics{};
        _statistics.ApplicationVersion = running;
    }
    // Holds the first start under this version: if the version changes at time 9000, the install
    // delay counts from 9000 even for a player of long standing.
    if (_statistics.AppInstallAt <= 0) _statistics.AppInstallAt = now;
    _statistics.AppLaunchAt = now;
    _statistics.SessionsCount = SaturatedCount(_statistics.SessionsCount, 1);
    _conditions = conditions.value_or(VotiloConditions{});
    _settings = settings.value_or(VotiloSettings{});
    _rateUrl = std::move(rateUrl);
    _defaultTextSettings = std::move(textSettings);
    SaveStatistics();
}

bool Votilo::CheckConditionsAreMet() const {
    const int now = Time();
    auto no = [this](const std::string& why) {
        Debug("no prompt: " + why);
        return false;
    };
    if (!_conditions) return no("not initialised");
    const VotiloConditions& c = *_conditions;
    const VotiloStatistics& s = _statistics;
    if (s.DialogIsRejected) return no("rejected");
    if (s.DialogIsRated) return no("rated");
    // Init() has already counted the running session, so a minimum of 1 passes in the first one.
    if (s.SessionsCount < c.MinSessionCount)
        return no("sessions " + std::to_string(s.SessionsCount) + " < " + std::to_string(c.MinSessionCount));
    if (s.CustomEventCount < c.MinCustomEventsCount)
        return no("events " + std::to_string(s.CustomEventCount) + " < " + std::to_string(c.MinCustomEventsCount));
    // Sums in 64 bits: stored times and delays come from files and scene data.
    auto before = [now](int at, int delay) { return static_cast<long long>(now) < static_cast<long long>(at) + delay; };
    if (before(s.AppInstallAt, c.DelayAfterInstallInSeconds)) return no("too soon after install");
    if (before(s.AppLaunchAt, c.DelayAfterLaunchInSeconds)) return no("too soon after launch");
    // With a prompt at 100000 and a cooldown of 79200, 179199 is refused and 179200 passes. A time
    // of 0 means no prompt yet and needs no special case, since 0 + 79200 is long past.
    if (before(s.DialogShownAt, c.PostponeCooldownInSeconds)) return no("too soon after the last prompt");
    // Comes last so that the network is asked only when everything else passes.
    if (c.RequireInternetConnection && platform::Network().LocalAddress() == "0.0.0.0") return no("offline");
    Debug("prompt allowed");
    return true;
}

void Votilo::Show(ShowType showtype) {
    if (!_defaultTextSettings) {
        Debug("no texts to show");
        return;
    }
    const VotiloTextSettings& t = *_defaultTextSettings;
    std::optional<std::string> reject;
    if (t.RejectButtonTitle) reject = Localised(*t.RejectButtonTitle);
    Show(Localised(t.Title), Localised(t.Message), Localised(t.RateButtonTitle), Localised(t.PostponeButtonTitle), reject,
         showtype);
}

void Votilo::Show(const std::string& title, const std::string& message, const std::string& rateButtonTitle,
                  const std::string& postponeButtonTilte, const std::optional<std::string>& rejectButtonTitle, ShowType) {
    if (!CheckConditionsAreMet()) return;
    // Saved before the alert opens, so the cooldown runs even if the player presses no button or
    // the game ends meanwhile.
    _statistics.DialogShownAt = Time();
    SaveStatistics();
    ForceShow(title, message, rateButtonTitle, postponeButtonTilte, rejectButtonTitle);
}

void Votilo::ForceShow(const std::string& title, const std::string& message, const std::string& rateButtonTitle,
                       const std::string& postponeButtonTilte, const std::optional<std::string>& rejectButtonTitle) {
    // A set adapter replaces the system alert. It is a plain pointer that is not owned, so the
    // presenter must outlive its use here or be unset.
    platform::AlertPresenter& presenter = _alertAdapter ? *_alertAdapter : platform::Alerts();
    // The action captures nothing and finds the instance when pressed, so an alert still open
    // after Reset() holds no dangling pointer.
    platform::AlertButton rate{rateButtonTitle, [] { Votilo::Instance().GoToRateUrl(); }};
    // No action is needed: Show() has already recorded the time that the cooldown runs from.
    platform::AlertButton later{postponeButtonTilte, nullptr};
    if (rejectButtonTitle) {
        // Lives only until the end of this block, so a presenter that needs the button later must
        // copy it during Present().
        const platform::AlertButton never{*rejectButtonTitle, [] { Votilo::Instance().Reject(); }};
        presenter.Present(title, message, std::move(rate), std::move(later), &never);
    } else {
        presenter.Present(title, message, std::move(rate), std::move(later), nullptr);
    }
}

void Votilo::ForceShow() {
    if (!_defaultTextSettings) return;
    const VotiloTextSettings& t = *_defaultTextSettings;
    ForceShow(t.Title, t.Message, t.RateButtonTitle, t.PostponeButtonTitle, t.RejectButtonTitle);
}

void Votilo::Reject() {
    // Blocks further prompts from Show() until the version changes or ClearStatistics() is called.
    _statistics.DialogIsRejected = true;
    SaveStatistics();
}

void Votilo::GoToRateUrl() {
    // Records that the store was opened, not that a rating was given. It is saved first because
    // opening the page can take the player out of the game.
    _statistics.DialogIsRated = true;
    SaveStatistics();
    engine::Application::OpenURL(_rateUrl);
}

void Votilo::IncrementCustomCounter(int value) {
    _statistics.CustomEventCount = SaturatedCount(_statistics.CustomEventCount, value);
    SaveStatistics();
}

void Votilo::ClearStatistics() {
    // The version is dropped as well, so the next Init() resets again and stamps new times.
    _statistics = VotiloStatistics{};
    SaveStatistics();
}

bool Votilo::SaveStatistics() {
    if (engine::FileSystem::WriteAtomic(statisticsPath, WriteStatistics(_statistics))) return true;
    engine::Log::Error("Rate prompt statistics could not be saved: " + engine::FileSystem::lastError());
    return false;
}

}  // namespace game
