#pragma once
// Buttons that open the makers' pages: the more-games page, the video channel and the privacy policy in
// the browser, and the social accounts in their own apps, falling back to the web page when the game
// was not left within a second (the app is missing or could not be opened).

#include <string>

#include "engine/component.h"

namespace game {

class MoreFromUs : public engine::Script {
public:
    // Every address is configuration of the scene.
    struct Addresses {
        std::string facebookAppAndroid, facebookApp, facebookHtml;
        std::string instragramApp, instagramHtml;
        std::string twitterApp, twitterHtml;
        std::string youtubeHtml;
        std::string moreFromUsAndroid, moreFromUsIOS, moreFromUsSteam;
        std::string privacyPolicyHtml;
    };

    const Addresses& Links() const { return _links; }
    void SetLinks(Addresses links) { _links = std::move(links); }
    bool LeftApp() const { return leftApp; }

    void OpenMoreFromUs();
    void OpenYouTube();
    void OpenPrivacyPolicy();
    void OpenFacebook();
    void OpenInstagram();
    void OpenTwitter();

protected:
    void OnApplicationPause(bool paused) override;

private:
    void OpenLinkOrPage(const std::string& app, const std::string& page);
    engine::Routine openApplicationOrHtml(std::string app, std::string page);

    Addresses _links;
    bool leftApp = false;
};

}  // namespace game
