/*
 * Asks the platform for the advertising identifier at start and posts it as one form field. It is
 * sent only when tracking is allowed, no error came back and the identifier is not empty;
 * otherwise the reason is logged.
 */
#include "services/advertising/adv_id.h"

#include "engine/object.h"
#include "engine/settings.h"
#include "foundation/logging.h"
#include "platform/advertising_id_service.h"
#include "platform/http_client.h"
#include "services/connection_settings.h"

namespace game {

void AdvID::Start() {
    // The answer may come after this component is gone.
    platform::AdvertisingIds().RequestAdvertisingIdentifier(
        [self = engine::Ref<AdvID>(this)](const std::string& id, bool tracking, const std::string& error) {
            if (AdvID* advID = self.get()) advID->onAnswer(id, tracking, error);
        });
}

void AdvID::onAnswer(const std::string& identifier, bool trackingEnabled, const std::string& error) {
    std::string why;
    // The first failing test gives the reason: tracking off together with an empty identifier is
    // logged as tracking not allowed.
    if (!trackingEnabled) why = "tracking is not allowed";
    else if (!error.empty()) why = "the platform answered with an error: " + error;
    else if (identifier.empty()) why = "the identifier is empty";
    if (!why.empty()) {
        Logging::LogBugReport("AdvID: nothing sent, " + why, LoggingTagsEnum::INFORMATION, LoggingPriorityEnum::DEBUG);
        return;
    }
    StartRoutine(SendAdvID(identifier));
}

// The identifier is taken by value because the routine outlives the callback whose string it came
// from.
engine::Routine AdvID::SendAdvID(std::string identifier) {
    const auto url = engine::Settings::Get(PostUrlSetting);
    if (!url) {
        Logging::LogBugReport(std::string("AdvID: nothing sent, no address is set (") + PostUrlSetting + ")",
                              LoggingTagsEnum::INFORMATION, LoggingPriorityEnum::DEBUG);
        co_return;
    }
    // The answer is not read and nothing is retried.
    const auto request = platform::Http().PostForm(*url, {{"adID", identifier, "", ""}}, TrustedCertificatesFile());
    while (!request->Poll()) co_await engine::WaitForNextFrame{};
}

}  // namespace game
