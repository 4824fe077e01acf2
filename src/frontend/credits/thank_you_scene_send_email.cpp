/*
 * Looks up the subject and body texts, percent-encodes both and opens a mailto link without a
 * recipient, which is left for the player to fill in.
 */
#include "frontend/credits/thank_you_scene_send_email.h"

#include "engine/application.h"
#include "foundation/url_escape.h"
#include "frontend/texts/localisation_key.h"
#include "frontend/texts/localisation_manager.h"

namespace game {

std::string ThankYouSceneSendEmail::MyEscapeURL(const std::string& url) { return UrlEscape(url); }

void ThankYouSceneSendEmail::SendEmail() {
    LocalisationManager* texts = LocalisationManager::Instance();
    // Unencoded, an "&" in the text would end the subject early and start another field.
    const std::string subject = MyEscapeURL(texts->ItemPlatformSpecific(subjectKey ? subjectKey->LocalKey() : std::string()));
    const std::string body = MyEscapeURL(texts->ItemPlatformSpecific(bodyKey ? bodyKey->LocalKey() : std::string()));
    engine::Application::OpenURL("mailto:?subject=" + subject + "&body=" + body);
}

}  // namespace game
