#pragma once
// The device's advertising identifier. The headless stand-in answers as a test or the app configures
// it and records every call.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class AdvertisingIdService {
public:
    // identifier, whether tracking is allowed, error text (empty when none).
    using Answer = std::function<void(const std::string&, bool, const std::string&)>;
    virtual ~AdvertisingIdService() = default;
    // The answer arrives on the main thread, at once or later.
    virtual void RequestAdvertisingIdentifier(Answer answer) = 0;
};

class HeadlessAdvertisingIdService : public AdvertisingIdService {
public:
    std::string identifier = "00000000-0000-0000-0000-000000000000";
    bool trackingEnabled = false;
    std::string error;
    int requests = 0;

    void RequestAdvertisingIdentifier(Answer answer) override;
};

AdvertisingIdService& AdvertisingIds();
// Null sets the headless service back.
void SetAdvertisingIds(AdvertisingIdService* service);

}  // namespace platform
