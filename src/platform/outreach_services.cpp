/*
 * Holds the current analytics, social, alert, network and clock services and implements the
 * headless versions that record what they are told. Each service has a default object and a
 * pointer that starts at it, so the getters work before any setter is called. The setters store
 * the pointer without owning it, so a replacement must outlive its use or be reset with null.
 */
#include "platform/outreach_services.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {

HeadlessAnalyticsService g_defaultAnalytics;
HeadlessSocialSdk g_defaultSocial;
HeadlessAlertPresenter g_defaultAlerts;
HeadlessNetworkInfo g_defaultNetwork;
HeadlessWallClock g_defaultClock;
AnalyticsService* g_analytics = &g_defaultAnalytics;
SocialSdk* g_social = &g_defaultSocial;
AlertPresenter* g_alerts = &g_defaultAlerts;
NetworkInfo* g_network = &g_defaultNetwork;
WallClock* g_clock = &g_defaultClock;

// Up to six significant digits without trailing zeros: 2.50 gives "2.5" and 1234567 gives
// "1.23457e+06".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

void HeadlessAnalyticsService::CustomEvent(const std::string& name, const std::map<std::string, int>& parameters) {
    std::string line = name;
    // A std::map iterates in key order, so the line does not depend on the order of insertion:
    // level=2 and coins=5 give "win coins=5 level=2" for an event "win".
    for (const auto& [key, value] : parameters) line += " " + key + "=" + std::to_string(value);
    events.push_back(line);
    if (onEvent) onEvent(line);
}

void HeadlessSocialSdk::Init(std::function<void()> initialised) {
    calls.push_back("init");
    // Set before the callback runs, so a callback that asks IsInitialized gets true.
    initialized = true;
    if (initialised) initialised();
}

void HeadlessSocialSdk::LogAppEvent(const std::string& name, float value, const std::map<std::string, std::string>& parameters) {
    std::string line = "event " + name + " " + Number(value);
    for (const auto& [key, text] : parameters) line += " " + key + "=" + text;
    calls.push_back(std::move(line));
}

void HeadlessAlertPresenter::Present(const std::string& t, const std::string& m, AlertButton positive, AlertButton neutral,
                                     const AlertButton* negative) {
    title = t;
    message = m;
    // Replaces the buttons of the previous alert. The negative button is copied, so the caller's
    // pointer is needed only during this call.
    buttons = {std::move(positive), std::move(neutral)};
    if (negative) buttons.push_back(*negative);
    ++shown;
}

bool HeadlessAlertPresenter::Press(const std::string& buttonTitle) {
    for (const AlertButton& button : buttons) {
        // The first button with the title wins. A match without an action still returns true, and
        // pressing does not remove the alert.
        if (button.title != buttonTitle) continue;
        if (button.action) button.action();
        return true;
    }
    return false;
}

AnalyticsService& Analytics() { return *g_analytics; }
SocialSdk& Social() { return *g_social; }
AlertPresenter& Alerts() { return *g_alerts; }
NetworkInfo& Network() { return *g_network; }
WallClock& Clock() { return *g_clock; }
void SetAnalytics(AnalyticsService* s) { g_analytics = s ? s : &g_defaultAnalytics; }
void SetSocial(SocialSdk* s) { g_social = s ? s : &g_defaultSocial; }
void SetAlerts(AlertPresenter* s) { g_alerts = s ? s : &g_defaultAlerts; }
void SetNetwork(NetworkInfo* s) { g_network = s ? s : &g_defaultNetwork; }
void SetClock(WallClock* c) { g_clock = c ? c : &g_defaultClock; }

}  // namespace platform
