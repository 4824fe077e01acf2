#include "frontend/credits/thank_you_scene_send_email.h"

#include "engine/application.h"
#include "frontend/texts/localisation_key.h"
#include "frontend/texts/localisation_manager.h"

namespace game {

std::string ThankYouSceneSendEmail::MyEscapeURL(const std::string& url) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size() * 3);
    for (unsigned char c : url) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void ThankYouSceneSendEmail::SendEmail() {
    LocalisationManager* texts = LocalisationManager::Instance();
    const std::string subject = MyEscapeURL(texts->ItemPlatformSpecific(subjectKey ? subjectKey->LocalKey() : std::string()));
    const std::string body = MyEscapeURL(texts->ItemPlatformSpecific(bodyKey ? bodyKey->LocalKey() : std::string()));
    engine::Application::OpenURL("mailto:?subject=" + subject + "&body=" + body);
}

}  // namespace game
