/*
 * Opens the configured addresses, either directly or, for the social accounts, as an app link with
 * a web page to fall back on. The pause notice and the waiting routine share one flag, which is
 * cleared before the link opens and read after the wait.
 */
#include "services/outreach/more_from_us.h"

#include "engine/application.h"

namespace game {

void MoreFromUs::OpenMoreFromUs() { engine::Application::OpenURL(_links.moreFromUsAndroid); }
void MoreFromUs::OpenYouTube() { engine::Application::OpenURL(_links.youtubeHtml); }
void MoreFromUs::OpenPrivacyPolicy() { engine::Application::OpenURL(_links.privacyPolicyHtml); }
void MoreFromUs::OpenFacebook() { OpenLinkOrPage(_links.facebookAppAndroid, _links.facebookHtml); }
void MoreFromUs::OpenInstagram() { OpenLinkOrPage(_links.instragramApp, _links.instagramHtml); }
void MoreFromUs::OpenTwitter() { OpenLinkOrPage(_links.twitterApp, _links.twitterHtml); }

void MoreFromUs::OpenLinkOrPage(const std::string& app, const std::string& page) {
    StopAllRoutines();  // a second button replaces the first one's wait
    StartRoutine(openApplicationOrHtml(app, page));
}

// Every pause or resume notice means the game was left for the app.
void MoreFromUs::OnApplicationPause(bool) { leftApp = true; }

// The strings are taken by value because the routine outlives the call that started it; references
// could dangle after the wait.
engine::Routine MoreFromUs::openApplicationOrHtml(std::string app, std::string page) {
    // Cleared before the link opens: an earlier pause must not count, and clearing later could
    // wipe out the notice this link causes.
    leftApp = false;
    engine::Application::OpenURL(app);
    co_await engine::WaitForSeconds(1.0f);
    if (leftApp) {
        leftApp = false;
        co_return;
    }
    engine::Application::OpenURL(page);
}

}  // namespace game
