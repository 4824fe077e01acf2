#pragma once
// Phone services the game reports to or asks: the engine's analytics, the social network's SDK, the
// system alert dialog, the device's network address and the wall clock. The headless stand-ins
// answer as a test or the app configures them and record every call.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void CustomEvent(const std::string& name, const std::map<std::string, int>& parameters) = 0;
};

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() = 0;
    virtual void Init(std::function<void()> initialised) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, float value, const std::map<std::string, std::string>& parameters) = 0;
};

struct AlertButton {
    std::string title;
    std::function<void()> action;  // may be empty
};

// The system's alert dialog: a title, a message and up to three buttons.
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    virtual void Present(const std::string& title, const std::string& message, AlertButton positive, AlertButton neutral,
                         const AlertButton* negative) = 0;
};

class NetworkInfo {
public:
    virtual ~NetworkInfo() = default;
    // The device's own address; "0.0.0.0" without a connection.
    virtual std::string LocalAddress() = 0;
};

class WallClock {
public:
    virtual ~WallClock() = default;
    // Whole seconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t UnixSeconds() = 0;
};

class HeadlessAnalyticsService : public AnalyticsService {
public:
    std::vector<std::string> events;  // "name key=value ..."
    std::function<void(const std::string&)> onEvent;  // told each event line
    void CustomEvent(const std::string& name, const std::map<std::string, int>& parameters) override;
};

class HeadlessSocialSdk : public SocialSdk {
public:
    bool initialized = false;
    std::vector<std::string> calls;  // "init", "activate", "event name value key=value ..."
    bool IsInitialized() override { return initialized; }
    void Init(std::function<void()> initialised) override;
    void ActivateApp() override { calls.push_back("activate"); }
    void LogAppEvent(const std::string& name, float value, const std::map<std::string, std::string>& parameters) override;
};

// Records the last alert; a test presses its buttons.
class HeadlessAlertPresenter : public AlertPresenter {
public:
    std::string title, message;
    std::vector<AlertButton> buttons;  // positive, neutral, then negative when there is one
    int shown = 0;
    void Present(const std::string& title, const std::string& message, AlertButton positive, AlertButton neutral,
                 const AlertButton* negative) override;
    // Runs the action of the button with this title; false when there is none.
    bool Press(const std::string& buttonTitle);
};

class HeadlessNetworkInfo : public NetworkInfo {
public:
    std::string address = "192.0.2.10";
    std::string LocalAddress() override { return address; }
};

// Stands still unless told: time is set or advanced by the test or the app.
class HeadlessWallClock : public WallClock {
public:
    std::int64_t now = 1767225600;  // 2026-01-01 00:00:00 UTC
    std::int64_t UnixSeconds() override { return now; }
};

AnalyticsService& Analytics();
SocialSdk& Social();
AlertPresenter& Alerts();
NetworkInfo& Network();
WallClock& Clock();
// Null restores the headless default.
void SetAnalytics(AnalyticsService* service);
void SetSocial(SocialSdk* service);
void SetAlerts(AlertPresenter* service);
void SetNetwork(NetworkInfo* service);
void SetClock(WallClock* clock);

}  // namespace platform
