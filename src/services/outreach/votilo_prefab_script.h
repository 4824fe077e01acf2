#pragma once
// Configures the rate-the-app prompt from the scene's values at its first frame.

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace platform {
class AlertPresenter;
}

namespace game {

class LocalisationKey;

// An interface object that presents the prompt in the game's own look instead of the system alert.
class VotiloCustomWindow : public engine::Script {
public:
    virtual platform::AlertPresenter& Presenter() = 0;
};

class VotiloPrefabScript : public engine::Script {
public:
    int minSessionCount = 0;
    int minCustomEventsCount = 0;
    float delayAfterInstallInHours = 0.0f;
    float delayAfterLaunchInHours = 0.0f;
    float postponeCooldownInHours = 22.0f;
    bool requireInternetConnection = true;
    std::shared_ptr<LocalisationKey> titleLocalKey, messageLocalKey, rateButtonLocalKey, postponeButtonLocalKey,
        rejectButtonLocalKey;
    std::string appStoreAppId;
    std::string playMarketAppBundleId;
    bool useIOSReview = false;
    engine::Ref<VotiloCustomWindow> customUIWindow;
    bool clearOnStart = false;
    bool logDebugMessages = true;

    // Hours to whole seconds, rounded up.
    static int HoursToSeconds(float hours);

protected:
    void Start() override;
};

}  // namespace game
