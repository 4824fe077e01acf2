#pragma once

#include <memory>
#include <string>

#include "engine/component.h"

namespace game {

class LocalisationKey;

// The mail link of the thank-you screen: a new message with the localised subject and body.
class ThankYouSceneSendEmail : public engine::Script {
public:
    void SendEmail();
    void openDefaultEmailEditor() { SendEmail(); }
    // Percent-encodes text (UTF-8) for a mail link; a space becomes "%20".
    static std::string MyEscapeURL(const std::string& url);

    std::shared_ptr<LocalisationKey> bodyKey;
    std::shared_ptr<LocalisationKey> subjectKey;
};

}  // namespace game
